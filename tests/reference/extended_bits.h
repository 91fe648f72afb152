// SPDX-License-Identifier: MIT
// The extended format's bits to MPFR and back, exactly and without the host's
// long double (which is a quad on ARM64), and the arcsine correctly rounded
// by MPFR: the reference of the arcsine's proof tests.
#pragma once

#include "calc/arcsin.h"

#include <mpfr.h>

#include <cstdint>
#include <string>

namespace proof {

using calc::detail::ExtendedBits;

// x's value into v, exactly (v needs 64 bits of precision).
void SetExtended(mpfr_ptr v, ExtendedBits x);
// The bits of v, which must be an extended value (64 bits, within the range,
// subnormals on their grid) or zero.
ExtendedBits ExtendedOf(mpfr_srcptr v);

// asin x at 64 bits, to nearest with ties to even, in the extended range with
// subnormals: mpfr_asin, for -1 <= x <= 1.
ExtendedBits ReferenceArcSin(ExtendedBits x);
// a / b at the extended precision from two floats, as the area forms Width / OD.
ExtendedBits ReferenceQuotient(float a, float b);

// m 2^(e - 63) with the given sign; m's integer bit set unless subnormal.
ExtendedBits MakeExtended(bool negative, int e, std::uint64_t m);
// The next extended value up or down in magnitude (x finite, nonzero).
ExtendedBits NextAway(ExtendedBits x);
ExtendedBits NextToward(ExtendedBits x);

bool SameBits(ExtendedBits a, ExtendedBits b);
// "-0x1.921fb54442d18469p+0" and the like, for messages.
std::string Describe(ExtendedBits x);

} // namespace proof
