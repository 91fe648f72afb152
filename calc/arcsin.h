// SPDX-License-Identifier: MIT
// The arcsine of an extended value, correctly rounded: the extended value
// nearest to the true arcsine (ties cannot occur), computed with integer
// arithmetic alone, so that every processor and compiler gives the same bits.
//
// Method. x = m 2^(e-63) is the argument's magnitude (asin is odd, and
// rounding to nearest symmetric: the sign comes back at the end).
//
//   S(z) = asin(sqrt z) / sqrt z = sum of c[n] z^n, c[n] = (2n)! / (4^n n!^2 (2n + 1))
//   x <  2^-32:  asin x = x + x^3/6 + ... rounds to x (x^3/6 is under a sixth
//                of x's last place); zeros and subnormals included
//   x <= 1/2:    asin x = x S(x^2)
//   x >  1/2:    asin x = pi/2 - 2 sqrt(z) S(z),  z = (1 - x) / 2, exact
// so that always 0 <= z <= 1/4.
//
// Fast stage, on 64-bit words and their 128-bit products. S comes from
// calc/arcsin_table.h (generated with MPFR): 64 rows of width 2^-8 in z, each
// the Taylor polynomial of degree 11 of S at the row's lower end, in
// u = 2^8 z - row, 0 <= u < 1. Every coefficient is positive and every step
// rounds down, so the computed S never exceeds the true one; it lies below it
// by less than kSError = 404,854,957 ~ 2^28.6 units of 2^-127 (2^-98.4):
//   - the terms of degree 12 and up: under kOmittedBound = 364,989,578
//     (2^28.4), the generator's exact maximum over the rows, at u = 1;
//   - b[5..11] in one word at 2^-106, in Estrin's form: under 19 units of
//     2^-106 (coefficients' and products' floors);
//   - b[0..4] in 128-bit steps: under 2 units each;
//   - for x <= 1/2, z = x^2 has 128 bits: the polynomial is taken at u's top
//     64 bits and the rest of u (< 2^-64) added at its slope from b[1..5],
//     whose omitted terms stay under 7 b[6] < 2^-48.7: under 2^14.3 units.
// x <= 1/2: m S in full, cut to 128 bits: within 2 kSError + 1 units of its
// last bit. x > 1/2: 2 sqrt(z) to 2^-128 by an integer Newton iteration for
// 1/sqrt from a 9-bit seed table (three steps, 2^-9 to 2^-17, 2^-34, 2^-60,
// taken from below) and one Karp-Markstein step, which leaves 1.5 eps^2 for
// eps < 2^-59: within 4,096 units of 2^-128 (the largest measured is 687).
// With S through the product and pi/2's floor: within kSError + 4,096 units of
// 2^-127, twice that where the result, above pi/6, is below 1.
// The result is rounded when no midpoint between two extended values lies
// within the error of the computed value. The error is under 2^29.6 of the
// 2^64 units between two extended values, so the fast stage gives way for
// about one argument in 2^33.4, 8.8e-11 (the survey, tests/proof/
// arcsin_survey.cpp: none in 10^7 arguments; counted within 2^20 times the
// bound of a midpoint, a rate of 7.7e-11).
//
// Precise stage, the same formulas on 3, 6, 12, then 16 words of fraction
// (192 to 1024 bits): S by its Maclaurin series until a term vanishes (about
// 32 terms per word), the square root digit by digit (its exact floor), pi/2
// from the table. Each term of S carries at most 3.25 units of the last place,
// the omitted terms 4.4 together, the products and pi/2 a few more: within
// 4 N + 16 units for N terms. asin of a nonzero extended value is irrational,
// so a wider stage decides sooner or later; should 1024 bits not decide (an
// arcsine within 2^-900 of a last place of a midpoint, where the closest
// approach for a 64-bit format is expected near 2^-64), the value nearest to
// the 1024-bit one is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace calc::detail {

// An extended value as the x87 holds it: sign in bit 15, then the exponent
// biased by 16383; the significand with its integer bit written out (bit 63).
// Subnormals have exponent field 0 and integer bit 0.
struct ExtendedBits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

// -1 <= x <= 1, and not a NaN.
constexpr bool WithinArcSinDomain(ExtendedBits x) {
    const int exponent = x.signAndExponent & 0x7fff; // biased by 16383
    return exponent < 16383 || (exponent == 16383 && x.significand == std::uint64_t{1} << 63);
}

// asin x correctly rounded, for -1 <= x <= 1 (the caller refuses the rest:
// beyond, infinities and NaNs give the x87's default NaN; encodings the x87
// never makes, unnormals and pseudo-denormals, are not arguments). +-0 gives
// +-0, +-1 gives +-pi/2 rounded, |x| < 2^-32 gives x.
ExtendedBits ArcSinBits(ExtendedBits x);

// --- The stages apart, for the tests of their bounds. ---
// Each takes 2^-32 <= |x| <= 1.

// The rounded arcsine when the fast stage can round it safely.
std::optional<ExtendedBits> ArcSinFast(ExtendedBits x);
// The rounded arcsine when the precise stage on `fractionWords` (2 .. 16)
// words can round it safely.
std::optional<ExtendedBits> ArcSinPrecise(ExtendedBits x, int fractionWords);

// What a stage computed for |asin x|: the unsigned integer whose 64-bit
// words are `words` (most significant first), times 2^exponent; the true
// value lies within error * 2^exponent of it.
struct ArcSinEnclosure {
    std::vector<std::uint64_t> words;
    int exponent = 0;
    std::uint64_t error = 0;
};
ArcSinEnclosure ArcSinFastEnclosure(ExtendedBits x);
ArcSinEnclosure ArcSinPreciseEnclosure(ExtendedBits x, int fractionWords);

} // namespace calc::detail
