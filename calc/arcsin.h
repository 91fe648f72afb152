// SPDX-License-Identifier: MIT
// The arcsine of an extended value, correctly rounded: the extended value
// nearest to the true arcsine (ties to even, which never occur), computed with
// integer arithmetic alone so that every processor and compiler gives the same
// bits.
//
// Method (all fixed point on 64-bit words; x = m 2^(e-63) is |argument|):
//
//   S(z) = asin(sqrt z) / sqrt z = sum of c[n] z^n, c[n] = (2n)! / (4^n n!^2 (2n + 1))
//   |x| <= 1/2:  asin x = x S(x^2)
//   |x| >  1/2:  asin x = pi/2 - 2 sqrt(z) S(z), z = (1 - x) / 2   (z exact)
//   |x| <  2^-32: asin x = x + x^3/6 + ... rounds to x (the x^3 term is below
//                 a quarter of the last place); zeros and subnormals included.
// Either way 0 <= z <= 1/4, and S is taken from one table (calc/arcsin_table.h,
// generated with MPFR): 64 rows of width 2^-8 in z, each the Taylor polynomial
// of degree 11 at the row's lower end, in u = 2^8 z - row, 0 <= u < 1. Every
// coefficient is positive, every step rounds down, so the computed S lies
// below the true one.
//
// Fast stage, 128-bit fixed point. Units of 2^-127 for S:
//   - the omitted terms of degree 12 and more: below kOmittedBound (the
//     generator's exact maximum over the rows, 364,989,578 ~ 2^28.4);
//   - b[5..11] and their Horner steps in one word at 2^-106: at most
//     1 + 2.5 per step (the coefficient's and the product's floor, u cut to
//     64 bits), 19 units of 2^-106 = 19 * 2^21 at most;
//   - u cut to 64 bits where it meets b[5..11]'s sum (< 2^-43): 2^20;
//   - the four 128-bit steps: 5 each (coefficient floor, a product that drops
//     its low partial product, u's own rounding below 2^-120).
//   In all S is within kSError ~ 2^28.6 units (2^-98.4) below S(z).
//   |x| <= 1/2: x S from m and S in full, cut to 128 bits: within 2 kSError + 1
//   units of the result's 128-bit significand.
//   |x| > 1/2: 2 sqrt(z) to 2^-128 by an integer Newton iteration for
//   1/sqrt (a 9-bit seed table, three steps, taken from below) and one
//   Karp-Markstein step: within 4,096 units of 2^-128 (the step leaves
//   1.5 eps^2 with eps < 2^-59 for 1/sqrt); the product with S within
//   kSError + 2,200 units of 2^-127, pi/2 within 1; doubled when the result,
//   above pi/6, is below 1 and moves up a bit.
//   The result rounds when the interval of that width around it holds no
//   midpoint between two extended values: the error is below 2^30 units of
//   the significand's 2^64, so the fast stage gives way for about one argument
//   in 2^33 (measured: none in 10^7, see the note on the proof suites).
//
// Precise stage, the same formulas on 3, 6, 12, then 16 fraction words
// (192 .. 1024 bits): S by its Maclaurin series until a term vanishes, the
// square root digit by digit (exact floor), pi/2 from the table. Each term
// carries at most 3.25 units of the last fraction word; the result is within
// 4 N + 16 units (N terms, about 32 per word). asin of a nonzero extended
// value is irrational, so a wider stage decides sooner or later; after 1024
// bits (an argument within 2^-900 of a last place of a midpoint, which no
// 64-bit format is expected to hold) the nearest to the 1024-bit value is
// taken.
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

// asin x correctly rounded, for -1 <= x <= 1 (the caller refuses the rest;
// other inputs give the x87's default NaN). +-0 gives +-0, +-1 gives +-pi/2
// rounded, |x| < 2^-32 gives x.
ExtendedBits ArcSinBits(ExtendedBits x);

// --- The stages apart, for the proof tests of their bounds. ---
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
