// SPDX-License-Identifier: MIT
// The two number formats of the calculation.
//
// Every value read from a field, every area and every rate is a float
// (IEEE binary32). Every intermediate step runs in the 80-bit extended
// format: 64-bit significand with its integer bit written out, 15-bit
// exponent, round to nearest with ties to even, gradual underflow. Two types
// compute it, bit for bit alike:
//   HardwareExtended (calc/extended_hardware.h): the x87 unit's `long double`,
//     where the compiler has it (GCC or Clang on x86 and x86-64, MinGW-w64);
//   SoftwareExtended (calc/extended_software.h): integers alone, anywhere.
// The build chooses one as `Extended` (GBT4334_SOFT_EXTENDED, forced where
// `long double` is not the x87 format); both can be built side by side where
// the x87 unit exists, so that they can be compared.
#pragma once

#include "calc/extended_hardware.h"
#include "calc/extended_software.h"

#include <cfloat>
#include <type_traits>

namespace calc {

static_assert(FLT_MANT_DIG == 24, "float must be IEEE binary32");

#if defined(GBT4334_SOFT_EXTENDED)
using Extended = SoftwareExtended;
#elif defined(GBT4334_HAS_X87_LONG_DOUBLE)
using Extended = HardwareExtended;
#else
#error "long double is not the x87 extended format here: build with GBT4334_SOFT_EXTENDED"
#endif

// The name of the arithmetic a build computes with, for the programs' version text.
inline constexpr const char* kArithmeticName =
#if defined(GBT4334_SOFT_EXTENDED)
    "software extended";
#else
    "x87 extended";
#endif

// A float widened to the extended format: exact, and written out wherever a
// stored value enters the calculation.
constexpr Extended Widen(float x) { return Extended(x); }

#if defined(GBT4334_HAS_X87_LONG_DOUBLE)
// Exact conversions between the x87 `long double` and either type, for what
// compares with the hardware or reads and writes x87 values.
inline long double ToX87(HardwareExtended x) { return x.ToX87(); }
inline long double ToX87(SoftwareExtended x) {
    return HardwareExtended::FromFields(x.Negative(), x.BiasedExponent(), x.Significand()).ToX87();
}
template <class T = Extended>
T FromX87(long double x) {
    const HardwareExtended h = HardwareExtended::FromX87(x);
    if constexpr (std::is_same_v<T, HardwareExtended>) {
        return h;
    } else {
        return T::FromFields(h.Negative(), h.BiasedExponent(), h.Significand());
    }
}
#endif

} // namespace calc
