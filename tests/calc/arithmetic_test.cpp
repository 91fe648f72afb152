// SPDX-License-Identifier: MIT
// The checked extended arithmetic the area and the rates are built on.
#include "calc/arithmetic.h"

#include "raised.h"

#include "extended_literal.h"
#include "extended_print.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using calc_test::operator""_x;

using calc::Extended;
using calc_test::Raised;
using calc_test::RaisedBy;

// Checks the extended operations on two sides: the value they return, and the fault they raise,
// which RaisedBy catches and turns into a Raised value to compare. Most tests walk a table of edge
// cases and trace the operands in hexadecimal, so that a failure shows the exact input. Since ==
// takes both zeros as equal, signs are checked apart, through Negative() for extended values and
// through Bits for floats.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(Divide, FaultsAsTheProcessorWould) {
    struct Case {
        Extended a, b;
        Raised raised;
    };
    // A zero divisor gives ZeroDivide for any nonzero dividend, down to the smallest subnormal,
    // but InvalidOp for 0 / 0, whatever the signs. A zero dividend alone is no fault.
    const Case cases[] = {
        {1.0_x, 0.0_x, Raised::ZeroDivide},
        {-1.0_x, 0.0_x, Raised::ZeroDivide},
        {1.0_x, -0.0_x, Raised::ZeroDivide},
        {Extended::SmallestSubnormal(), 0.0_x, Raised::ZeroDivide},
        {0.0_x, 0.0_x, Raised::InvalidOp},
        {-0.0_x, 0.0_x, Raised::InvalidOp},
        {0.0_x, -0.0_x, Raised::InvalidOp},
        {0.0_x, 1.0_x, Raised::Nothing},
        {1.0_x, 1e-4000_x, Raised::Nothing}, // huge, but within the extended range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.a << " / " << c.b);
        EXPECT_EQ(RaisedBy([&] { calc::Divide(c.a, c.b); }), c.raised);
    }
    EXPECT_EQ(calc::Divide(1.0_x, 3.0_x), 1.0_x / 3.0_x);
    // 0x1.4p+1 is 1.25 * 2 = 2.5, an exact quotient, while 1 / 3 above has to be rounded.
    EXPECT_EQ(calc::Divide(10.0_x, 4.0_x), 0x1.4p+1_x);
}

TEST(Sqrt, IsCorrectlyRoundedAndRefusesNegatives) {
    EXPECT_EQ(calc::Sqrt(2.0_x), 0xb.504f333f9de6484p-3_x);
    EXPECT_EQ(calc::Sqrt(625.0_x), 25.0_x);
    EXPECT_EQ(calc::Sqrt(0.0_x), 0.0_x);
    const Extended negativeZero = calc::Sqrt(-0.0_x);
    EXPECT_EQ(negativeZero, 0.0_x);
    // The root of minus zero keeps its sign, and the comparison above cannot see that.
    EXPECT_TRUE(negativeZero.Negative());
    EXPECT_EQ(RaisedBy([] { calc::Sqrt(-1.0_x); }), Raised::InvalidOp);
    EXPECT_EQ(RaisedBy([] { calc::Sqrt(-Extended::SmallestSubnormal()); }), Raised::InvalidOp);
}

// Correctly rounded through the extended value's bits and back: the sign of
// zero, subnormals and the last bit survive the trip (the bits themselves are
// checked in arcsin_test.cpp).
TEST(ArcSin, IsCorrectlyRounded) {
    struct Case {
        Extended x, asin;
    };
    const Case cases[] = {
        {1.0_x, 0xc.90fdaa22168c235p-3_x},    // pi/2
        {-1.0_x, -0xc.90fdaa22168c235p-3_x},
        {0.5_x, 0x8.60a91c16b9b2c23p-4_x},    // pi/6
        {10.0_x / 25.0_x, 0xd.2b2560739d199cep-5_x},
        {0x1p-40_x, 0x1p-40_x},               // the arc equals its sine to 64 bits
        {Extended::SmallestSubnormal(), Extended::SmallestSubnormal()},
        {0.0_x, 0.0_x},
        {-0.0_x, -0.0_x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.x);
        const Extended angle = calc::ArcSin(c.x);
        EXPECT_EQ(angle, c.asin) << std::hexfloat << angle;
        EXPECT_EQ(angle.Negative(), c.asin.Negative());
    }
}

TEST(ArcSin, RefusesSinesBeyondOne) {
    // The first two lie one last place, 2^-63, beyond 1 and -1, so a check made after rounding to
    // double would let them through. The last is -1.2.
    const Extended cases[] = {0x1.0000000000000002p+0_x, -0x1.0000000000000002p+0_x, 1.5_x, -30.0_x / 25.0_x};
    for (Extended x : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << x);
        EXPECT_EQ(RaisedBy([&] { calc::ArcSin(x); }), Raised::InvalidOp);
    }
}

TEST(NarrowToSingle, RoundsToNearestEvenAndRefusesWhatWouldBeInfinite) {
    struct Case {
        Extended value;
        float expected;
    };
    // The ties show the rule: 1 + 2^-24 lies midway between 1 and 1 + 2^-23 and goes down to 1,
    // whereas 1 + 3 * 2^-24 goes up to 1 + 2^-22, each time to the even significand. One extended
    // bit above the first tie is enough to round up.
    const Case cases[] = {
        {0x1.fffffefffffffffep+127_x, FLT_MAX}, // the largest value below 2^128 - 2^103
        {-0x1.fffffefffffffffep+127_x, -FLT_MAX},
        {0x1.000001p+0_x, 1.0f},                 // a tie: to the even neighbour
        {0x1.000003p+0_x, 0x1.000004p+0f},
        {0x1.0000010000000002p+0_x, 0x1.000002p+0f},
        {0x1p-149_x, std::bit_cast<float>(std::uint32_t{1})},
        {0x1p-150_x, 0.0f},                      // a tie between 0 and 2^-149
        {0x1.0000000000000002p-150_x, std::bit_cast<float>(std::uint32_t{1})},
        {-0x1p-160_x, -0.0f},
        {31.4578037261962890625_x, 31.4578037261962890625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        // Compared as bits because -2^-160 must become -0.0f, which == would accept as 0.0f.
        EXPECT_EQ(Bits(calc::NarrowToSingle(c.value)), Bits(c.expected));
    }
    // The first value is exactly 2^128 - 2^103, midway between FLT_MAX and 2^128. The tie would go
    // to the even neighbour, 2^128, which a float cannot hold, so overflow begins at this very
    // value.
    const Extended tooLarge[] = {0x1.ffffffp+127_x, -0x1.ffffffp+127_x, 0x1p128_x, 1e39_x, Extended::Largest()};
    for (Extended value : tooLarge) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        std::string message;
        EXPECT_EQ(RaisedBy([&] { calc::NarrowToSingle(value); }, &message), Raised::Overflow);
        EXPECT_EQ(message, "Floating point overflow");
    }
}

} // namespace
