// The checked extended arithmetic the area and the rates are built on.
#include "calc/arithmetic.h"

#include "raised.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using calc::Extended;
using calc_test::Raised;
using calc_test::RaisedBy;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(Divide, FaultsAsTheProcessorWould) {
    struct Case {
        Extended a, b;
        Raised raised;
    };
    const Case cases[] = {
        {1.0L, 0.0L, Raised::ZeroDivide},
        {-1.0L, 0.0L, Raised::ZeroDivide},
        {1.0L, -0.0L, Raised::ZeroDivide},
        {LDBL_TRUE_MIN, 0.0L, Raised::ZeroDivide},
        {0.0L, 0.0L, Raised::InvalidOp},
        {-0.0L, 0.0L, Raised::InvalidOp},
        {0.0L, -0.0L, Raised::InvalidOp},
        {0.0L, 1.0L, Raised::Nothing},
        {1.0L, 1e-4000L, Raised::Nothing}, // huge, but within the extended range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.a << " / " << c.b);
        EXPECT_EQ(RaisedBy([&] { calc::Divide(c.a, c.b); }), c.raised);
    }
    EXPECT_EQ(calc::Divide(1.0L, 3.0L), 1.0L / 3.0L);
    EXPECT_EQ(calc::Divide(10.0L, 4.0L), 0x1.4p+1L);
}

TEST(Sqrt, IsCorrectlyRoundedAndRefusesNegatives) {
    EXPECT_EQ(calc::Sqrt(2.0L), 0xb.504f333f9de6484p-3L);
    EXPECT_EQ(calc::Sqrt(625.0L), 25.0L);
    EXPECT_EQ(calc::Sqrt(0.0L), 0.0L);
    const Extended negativeZero = calc::Sqrt(-0.0L);
    EXPECT_EQ(negativeZero, 0.0L);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(RaisedBy([] { calc::Sqrt(-1.0L); }), Raised::InvalidOp);
    EXPECT_EQ(RaisedBy([] { calc::Sqrt(-LDBL_TRUE_MIN); }), Raised::InvalidOp);
}

// Correctly rounded through the extended value's bits and back: the sign of
// zero, subnormals and the last bit survive the trip (the bits themselves are
// checked in arcsin_test.cpp).
TEST(ArcSin, IsCorrectlyRounded) {
    struct Case {
        Extended x, asin;
    };
    const Case cases[] = {
        {1.0L, 0xc.90fdaa22168c235p-3L},    // pi/2
        {-1.0L, -0xc.90fdaa22168c235p-3L},
        {0.5L, 0x8.60a91c16b9b2c23p-4L},    // pi/6
        {10.0L / 25.0L, 0xd.2b2560739d199cep-5L},
        {0x1p-40L, 0x1p-40L},               // the arc equals its sine to 64 bits
        {LDBL_TRUE_MIN, LDBL_TRUE_MIN},
        {0.0L, 0.0L},
        {-0.0L, -0.0L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.x);
        const Extended angle = calc::ArcSin(c.x);
        EXPECT_EQ(angle, c.asin) << std::hexfloat << angle;
        EXPECT_EQ(std::signbit(angle), std::signbit(c.asin));
    }
}

TEST(ArcSin, RefusesSinesBeyondOne) {
    const Extended cases[] = {0x1.0000000000000002p+0L, -0x1.0000000000000002p+0L, 1.5L, -30.0L / 25.0L};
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
    const Case cases[] = {
        {0x1.fffffefffffffffep+127L, FLT_MAX}, // the largest value below 2^128 - 2^103
        {-0x1.fffffefffffffffep+127L, -FLT_MAX},
        {0x1.000001p+0L, 1.0f},                 // a tie: to the even neighbour
        {0x1.000003p+0L, 0x1.000004p+0f},
        {0x1.0000010000000002p+0L, 0x1.000002p+0f},
        {0x1p-149L, std::bit_cast<float>(std::uint32_t{1})},
        {0x1p-150L, 0.0f},                      // a tie between 0 and 2^-149
        {0x1.0000000000000002p-150L, std::bit_cast<float>(std::uint32_t{1})},
        {-0x1p-160L, -0.0f},
        {31.4578037261962890625L, 31.4578037261962890625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        EXPECT_EQ(Bits(calc::NarrowToSingle(c.value)), Bits(c.expected));
    }
    const Extended tooLarge[] = {0x1.ffffffp+127L, -0x1.ffffffp+127L, 0x1p128L, 1e39L, LDBL_MAX};
    for (Extended value : tooLarge) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        std::string message;
        EXPECT_EQ(RaisedBy([&] { calc::NarrowToSingle(value); }, &message), Raised::Overflow);
        EXPECT_EQ(message, "Floating point overflow");
    }
}

} // namespace
