// SPDX-License-Identifier: MIT
#include "extended_bits.h"

#include "mpfr_holders.h"

#include <cstdio>

namespace proof {
namespace {

// Exponent field f with significand m stands for m * 2^(f - kBias - 63), so 1.0 is field 16383
// with only the integer bit set.
constexpr int kBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The x87 extended format as MPFR sees it (x = 0.1b... 2^e): largest just
// below 2^16384, smallest subnormal 2^-16445 = 0.1 2^-16444.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

// Rounds an MPFR result into the extended range, subnormals included, and
// restores the range MPFR had.
ExtendedBits Finish(mpfr_ptr v, int ternary) {
    // The exponent range is MPFR state that outlives this call, so it is saved here and put back
    // once the bits are read.
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
    // The ternary value tells which way the first rounding went; handing it on keeps
    // mpfr_subnormalize from rounding a subnormal twice.
    ternary = mpfr_check_range(v, ternary, MPFR_RNDN);
    mpfr_subnormalize(v, ternary, MPFR_RNDN);
    const ExtendedBits bits = ExtendedOf(v);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return bits;
}

} // namespace

void SetExtended(mpfr_ptr v, ExtendedBits x) {
    const int field = x.signAndExponent & 0x7fff;
    mpfr_set_uj(v, x.significand, MPFR_RNDN); // exact with 64 bits
    // Field 0 has the scale of field 1, so subnormals share the grid of the lowest normals.
    mpfr_mul_2si(v, v, (field == 0 ? 1 : field) - kBias - 63, MPFR_RNDN);
    if (x.signAndExponent & 0x8000) mpfr_neg(v, v, MPFR_RNDN);
}

ExtendedBits ExtendedOf(mpfr_srcptr v) {
    const auto sign = static_cast<std::uint16_t>(mpfr_signbit(v) ? 0x8000 : 0);
    if (mpfr_zero_p(v)) return {sign, 0};
    // |v| = 0.1b... 2^e: the significand as an integer, placed for the format.
    Real scaled(64);
    mpfr_abs(scaled, v, MPFR_RNDN);
    const mpfr_exp_t e = mpfr_get_exp(scaled);
    // For v = 1, e is 1, so field is 16383, shift is 63 and m is 2^63. The smallest subnormal has
    // e = -16444 and field -62; the fixed shift of 16445 then gives m = 1.
    const long field = e - 1 + kBias;
    const long shift = field >= 1 ? 64 - e : kBias - 1 + 63; // a subnormal: m 2^(1 - bias - 63)
    mpfr_mul_2si(scaled, scaled, shift, MPFR_RNDN);
    const std::uint64_t m = mpfr_get_uj(scaled, MPFR_RNDN);
    return {static_cast<std::uint16_t>(sign | (field >= 1 ? field : 0)), m};
}

ExtendedBits ReferenceArcSin(ExtendedBits x) {
    Real v(64), angle(64);
    SetExtended(v, x);
    return Finish(angle, mpfr_asin(angle, v, MPFR_RNDN));
}

ExtendedBits ReferenceQuotient(float a, float b) {
    Real x(64), y(64), q(64);
    mpfr_set_flt(x, a, MPFR_RNDN);
    mpfr_set_flt(y, b, MPFR_RNDN);
    return Finish(q, mpfr_div(q, x, y, MPFR_RNDN));
}

ExtendedBits MakeExtended(bool negative, int e, std::uint64_t m) {
    const int field = (m & kIntegerBit) ? e + kBias : 0;
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), m};
}

ExtendedBits NextAway(ExtendedBits x) {
    // A significand of all ones carries: the next value is a power of two, one exponent up.
    if (x.significand == ~std::uint64_t{0}) return {static_cast<std::uint16_t>(x.signAndExponent + 1), kIntegerBit};
    const bool subnormal = (x.signAndExponent & 0x7fff) == 0;
    ExtendedBits next{x.signAndExponent, x.significand + 1};
    if (subnormal && (next.significand & kIntegerBit)) next.signAndExponent |= 1; // into the normals
    return next;
}

ExtendedBits NextToward(ExtendedBits x) {
    const int field = x.signAndExponent & 0x7fff;
    // Below a power of two the significand restarts at all ones, one exponent down. Field 1 is
    // left out because the subnormals below it keep the same spacing.
    if (x.significand == kIntegerBit && field > 1) {
        return {static_cast<std::uint16_t>(x.signAndExponent - 1), ~std::uint64_t{0}};
    }
    ExtendedBits next{x.signAndExponent, x.significand - 1};
    if (field == 1 && !(next.significand & kIntegerBit)) next.signAndExponent &= 0x8000; // into the subnormals
    return next;
}

bool SameBits(ExtendedBits a, ExtendedBits b) {
    // Comparing bits rather than values tells +0 from -0.
    return a.signAndExponent == b.signAndExponent && a.significand == b.significand;
}

std::string Describe(ExtendedBits x) {
    const int field = x.signAndExponent & 0x7fff;
    char text[64];
    // The significand is printed as an integer, so 1.0 reads 0x8000000000000000p-63.
    std::snprintf(text, sizeof text, "%s0x%016llxp%+d", (x.signAndExponent & 0x8000) ? "-" : "",
                  static_cast<unsigned long long>(x.significand), (field == 0 ? 1 : field) - kBias - 63);
    return text;
}

} // namespace proof
