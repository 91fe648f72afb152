// The two number formats of the calculation.
//
// Every value read from a field, every area and every rate is a float
// (IEEE binary32). Every intermediate step runs in the x87 80-bit extended
// format: 64-bit significand, 15-bit exponent, round to nearest, ties to even.
// That is `long double` with GCC or Clang on x86 and x86-64, and with
// MinGW-w64 on Windows. MSVC maps `long double` to double and is not supported.
#pragma once

#include <cfloat>

namespace calc {

static_assert(LDBL_MANT_DIG == 64,
              "the calculation needs the x87 80-bit extended long double "
              "(GCC or Clang on x86-64, MinGW-w64 on Windows; MSVC is not supported)");
static_assert(FLT_MANT_DIG == 24, "float must be IEEE binary32");

using Extended = long double;

// A float widened to the extended format: exact, and written out wherever a
// stored value enters the calculation.
constexpr Extended Widen(float x) { return static_cast<Extended>(x); }

} // namespace calc
