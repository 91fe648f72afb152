// SPDX-License-Identifier: MIT
// The arcsine's bits, exactly, on the values where its method changes and on
// the area's own quotients; the expected bits are MPFR's (tests/proof checks
// many more against MPFR itself). Independent of the host's long double, so
// the same table holds on every build.
#include "calc/arcsin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using calc::detail::ArcSinBits;
using calc::detail::ExtendedBits;

// Compares arcsine results with expected ones as raw integers, sign with exponent and then
// significand, so a wrong last bit or a lost sign of zero fails. One table serves two tests: every
// row goes through ArcSinBits, and the rows marked hard also go to the fast and the precise stage
// separately. A third test walks the edges of the domain. Describe puts both words of a value into
// the failure messages.
std::string Describe(ExtendedBits x) {
    char text[48];
    std::snprintf(text, sizeof text, "{0x%04x, 0x%016llx}", x.signAndExponent,
                  static_cast<unsigned long long>(x.significand));
    return text;
}

// A worked row: 10 / 25 is {0x3ffd, 0xcccccccccccccccd}. The exponent is 0x3ffd - 0x3fff = -2 and
// the significand over 2^63 is about 1.6, which gives 1.6 / 4 = 0.4. The top bit of the first word
// is the sign, so 0xbffe is the negative of 0x3ffe.
struct Case {
    ExtendedBits x;
    ExtendedBits asin; // MPFR's, rounded to nearest at 64 bits
    // Not only a label: a text that begins with "hard" also puts the row into the test of the two
    // stages.
    const char* why;
};

// sign and biased exponent, significand: 0x3fff 0x8000000000000000 is 1.
constexpr Case kCases[] = {
    {{0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, "+0"},
    {{0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}, "-0"},
    {{0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000001}, "the smallest subnormal"},
    {{0x8000, 0x7fffffffffffffff}, {0x8000, 0x7fffffffffffffff}, "the largest subnormal, negative"},
    {{0x0001, 0x8000000000000000}, {0x0001, 0x8000000000000000}, "the smallest normal"},
    {{0x3fde, 0xffffffffffffffff}, {0x3fde, 0xffffffffffffffff}, "just below 2^-32: x"},
    {{0x3fdf, 0x8000000000000000}, {0x3fdf, 0x8000000000000000}, "2^-32: x^3/6 is 1/12 of the last place"},
    {{0x3fdf, 0xffffffffffffffff}, {0x3fe0, 0x8000000000000000}, "just below 2^-31: rounds up to 2^-31"},
    {{0x3ffe, 0x8000000000000000}, {0x3ffe, 0x860a91c16b9b2c23}, "1/2: pi/6"},
    {{0xbffe, 0x8000000000000000}, {0xbffe, 0x860a91c16b9b2c23}, "-1/2: -pi/6"},
    {{0x3ffd, 0xffffffffffffffff}, {0x3ffe, 0x860a91c16b9b2c23}, "just below 1/2, the end of the last row"},
    {{0x3ffe, 0x8000000000000001}, {0x3ffe, 0x860a91c16b9b2c24}, "just above 1/2"},
    {{0x3ffe, 0xffffffffffffffff}, {0x3fff, 0xc90fdaa16c63cf01}, "just below 1: z = 2^-65"},
    {{0x3fff, 0x8000000000000000}, {0x3fff, 0xc90fdaa22168c235}, "1: pi/2"},
    {{0xbfff, 0x8000000000000000}, {0xbfff, 0xc90fdaa22168c235}, "-1: -pi/2"},
    {{0x3ffd, 0xcccccccccccccccd}, {0x3ffd, 0xd2b2560739d199ce}, "Width / OD = 10 / 25"},
    {{0x3ffd, 0xf3cf3cf3cf3cf3cf}, {0x3ffd, 0xfe1d4f2d881fdec6}, "Width / ID = 10 / 21"},
    {{0x3ffe, 0xffe0caaaaaaaaaab}, {0x3fff, 0xc51c8f5548917ca3}, "Width / ID = 20.99 / 21, just inside the bore"},
    {{0x3ffe, 0xf600000000000000}, {0x3fff, 0xa52ad719963d2605}, "z = 5/256, a row's lower end"},
    // Within 2^-60 of a last place of a midpoint: only the precise stage rounds these.
    {{0x3fe0, 0xd352c6aaf183deef}, {0x3fe0, 0xd352c6aaf183def1}, "hard: x + x^3/6 alone rounds the other way"},
    {{0xbfe0, 0xd352c6aaf183deef}, {0xbfe0, 0xd352c6aaf183def1}, "hard, negative"},
    {{0x3fe0, 0xfa8d3101bf4aaaee}, {0x3fe0, 0xfa8d3101bf4aaaf1}, "hard: x + x^3/6 alone rounds the other way"},
    {{0xbfe0, 0xfa8d3101bf4aaaee}, {0xbfe0, 0xfa8d3101bf4aaaf1}, "hard, negative"},
};

TEST(ArcSinBits, GivesMpfrsBitsWhereTheMethodChanges) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.why) + ": asin " + Describe(c.x));
        const ExtendedBits result = ArcSinBits(c.x);
        EXPECT_EQ(result.signAndExponent, c.asin.signAndExponent) << Describe(result);
        EXPECT_EQ(result.significand, c.asin.significand) << Describe(result);
    }
}

TEST(ArcSinBits, HardCasesPassTheFastStageBy) {
    for (const Case& c : kCases) {
        // rfind from position 0 matches only at the start of the text. Rewording a row's label so
        // that it no longer starts with "hard" drops it from this test without any failure.
        if (std::string(c.why).rfind("hard", 0) != 0) continue;
        SCOPED_TRACE(Describe(c.x));
        // An empty result is the fast stage declining to decide the rounding, which is what sends
        // these values on to the precise one.
        EXPECT_FALSE(calc::detail::ArcSinFast(c.x).has_value());
        const auto precise = calc::detail::ArcSinPrecise(c.x, 3);
        // Has to be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(precise.has_value());
        EXPECT_EQ(precise->significand, c.asin.significand);
    }
}

TEST(ArcSinBits, DomainIsMinusOneToOne) {
    const ExtendedBits inside[] = {{0x3fff, 0x8000000000000000}, {0xbfff, 0x8000000000000000}, {0x3ffe, 0xffffffffffffffff}, {0x8000, 0}};
    // In order: the next value above 1, its negative, 2, infinity and a quiet NaN.
    const ExtendedBits outside[] = {{0x3fff, 0x8000000000000001}, {0xbfff, 0x8000000000000001}, {0x4000, 0x8000000000000000},
                                    {0x7fff, 0x8000000000000000}, {0x7fff, 0xc000000000000000}};
    for (const ExtendedBits x : inside) EXPECT_TRUE(calc::detail::WithinArcSinDomain(x)) << Describe(x);
    for (const ExtendedBits x : outside) {
        EXPECT_FALSE(calc::detail::WithinArcSinDomain(x)) << Describe(x);
        // Out of the domain the function still returns a value. The sign bit is set in it whatever
        // the sign of the input, hence 0xffff for 2 as well.
        const ExtendedBits result = ArcSinBits(x); // the x87's default NaN
        EXPECT_EQ(result.signAndExponent, 0xffff) << Describe(x);
        EXPECT_EQ(result.significand, 0xc000000000000000) << Describe(x);
    }
}

} // namespace
