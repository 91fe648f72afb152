// SPDX-License-Identifier: MIT
// What the arcsine's two stages share: the argument's magnitude as
// significand and exponent, the result with the argument's sign (asin is odd,
// and rounding to nearest is symmetric), and the precise stage's own loop.
#pragma once

#include "calc/arcsin.h"

#include <cstdint>

namespace calc::detail {

inline constexpr int kExponentBias = 16383;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// |x| = significand 2^(exponent - 63), integer bit set; for the stages,
// -32 <= exponent <= 0.
struct Magnitude {
    std::uint64_t significand;
    int exponent;
};

inline Magnitude MagnitudeOf(ExtendedBits x) {
    return {x.significand, (x.signAndExponent & ~kSignBit) - kExponentBias};
}

// significand 2^(exponent - 63) with the sign of x.
inline ExtendedBits WithSignOf(ExtendedBits x, std::uint64_t significand, int exponent) {
    const auto sign = static_cast<std::uint16_t>(x.signAndExponent & kSignBit);
    return {static_cast<std::uint16_t>(sign | (exponent + kExponentBias)), significand};
}

// The precise stage on ever more words until it decides (calc/arcsin.h).
ExtendedBits ArcSinPreciseLoop(ExtendedBits x);

} // namespace calc::detail
