// The checked extended arithmetic the area and the rates are built on.
#include "calc/arithmetic.h"

#include "raised.h"

#include "x87.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using calc_test::X87;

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
        {X87(1.0L), X87(0.0L), Raised::ZeroDivide},
        {-X87(1.0L), X87(0.0L), Raised::ZeroDivide},
        {X87(1.0L), -X87(0.0L), Raised::ZeroDivide},
        {X87(LDBL_TRUE_MIN), X87(0.0L), Raised::ZeroDivide},
        {X87(0.0L), X87(0.0L), Raised::InvalidOp},
        {-X87(0.0L), X87(0.0L), Raised::InvalidOp},
        {X87(0.0L), -X87(0.0L), Raised::InvalidOp},
        {X87(0.0L), X87(1.0L), Raised::Nothing},
        {X87(1.0L), X87(1e-4000L), Raised::Nothing}, // huge, but within the extended range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.a << " / " << c.b);
        EXPECT_EQ(RaisedBy([&] { calc::Divide(c.a, c.b); }), c.raised);
    }
    EXPECT_EQ(calc::Divide(X87(1.0L), X87(3.0L)), X87(1.0L) / X87(3.0L));
    EXPECT_EQ(calc::Divide(X87(10.0L), X87(4.0L)), X87(0x1.4p+1L));
}

TEST(Sqrt, IsCorrectlyRoundedAndRefusesNegatives) {
    EXPECT_EQ(calc::Sqrt(X87(2.0L)), X87(0xb.504f333f9de6484p-3L));
    EXPECT_EQ(calc::Sqrt(X87(625.0L)), X87(25.0L));
    EXPECT_EQ(calc::Sqrt(X87(0.0L)), X87(0.0L));
    const Extended negativeZero = calc::Sqrt(-X87(0.0L));
    EXPECT_EQ(negativeZero, X87(0.0L));
    EXPECT_TRUE(negativeZero.Negative());
    EXPECT_EQ(RaisedBy([] { calc::Sqrt(-X87(1.0L)); }), Raised::InvalidOp);
    EXPECT_EQ(RaisedBy([] { calc::Sqrt(-X87(LDBL_TRUE_MIN)); }), Raised::InvalidOp);
}

// Correctly rounded through the extended value's bits and back: the sign of
// zero, subnormals and the last bit survive the trip (the bits themselves are
// checked in arcsin_test.cpp).
TEST(ArcSin, IsCorrectlyRounded) {
    struct Case {
        Extended x, asin;
    };
    const Case cases[] = {
        {X87(1.0L), X87(0xc.90fdaa22168c235p-3L)},    // pi/2
        {-X87(1.0L), -X87(0xc.90fdaa22168c235p-3L)},
        {X87(0.5L), X87(0x8.60a91c16b9b2c23p-4L)},    // pi/6
        {X87(10.0L) / X87(25.0L), X87(0xd.2b2560739d199cep-5L)},
        {X87(0x1p-40L), X87(0x1p-40L)},               // the arc equals its sine to 64 bits
        {X87(LDBL_TRUE_MIN), X87(LDBL_TRUE_MIN)},
        {X87(0.0L), X87(0.0L)},
        {-X87(0.0L), -X87(0.0L)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.x);
        const Extended angle = calc::ArcSin(c.x);
        EXPECT_EQ(angle, c.asin) << std::hexfloat << angle;
        EXPECT_EQ(angle.Negative(), c.asin.Negative());
    }
}

TEST(ArcSin, RefusesSinesBeyondOne) {
    const Extended cases[] = {X87(0x1.0000000000000002p+0L), -X87(0x1.0000000000000002p+0L), X87(1.5L), -X87(30.0L) / X87(25.0L)};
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
        {X87(0x1.fffffefffffffffep+127L), FLT_MAX}, // the largest value below 2^128 - 2^103
        {-X87(0x1.fffffefffffffffep+127L), -FLT_MAX},
        {X87(0x1.000001p+0L), 1.0f},                 // a tie: to the even neighbour
        {X87(0x1.000003p+0L), 0x1.000004p+0f},
        {X87(0x1.0000010000000002p+0L), 0x1.000002p+0f},
        {X87(0x1p-149L), std::bit_cast<float>(std::uint32_t{1})},
        {X87(0x1p-150L), 0.0f},                      // a tie between 0 and 2^-149
        {X87(0x1.0000000000000002p-150L), std::bit_cast<float>(std::uint32_t{1})},
        {-X87(0x1p-160L), -0.0f},
        {X87(31.4578037261962890625L), 31.4578037261962890625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        EXPECT_EQ(Bits(calc::NarrowToSingle(c.value)), Bits(c.expected));
    }
    const Extended tooLarge[] = {X87(0x1.ffffffp+127L), -X87(0x1.ffffffp+127L), X87(0x1p128L), X87(1e39L), X87(LDBL_MAX)};
    for (Extended value : tooLarge) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        std::string message;
        EXPECT_EQ(RaisedBy([&] { calc::NarrowToSingle(value); }, &message), Raised::Overflow);
        EXPECT_EQ(message, "Floating point overflow");
    }
}

} // namespace
