// SPDX-License-Identifier: MIT
// The extended format computed with integers alone: the same bits on every
// processor and compiler. A value is held as the x87 unit holds it: sign,
// 15-bit exponent biased by 16383, 64-bit significand with its integer bit
// written out. Every operation rounds to nearest with ties to even, with
// gradual underflow below the smallest normal value and infinity beyond the
// largest, as the x87 unit does with its faults masked; an invalid operation
// gives the x87 unit's default NaN. No floating-point instruction computes a
// result: floats are read and written by their bits.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace calc {

class SoftwareExtended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr int kExponentField = 0x7fff; // infinities and NaNs
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    // The largest power of ten below the top of the range (about 1.19e4932).
    static constexpr int kMaxExponent10 = 4932;

    constexpr SoftwareExtended() = default;

    // Exact: every 64-bit integer fits the significand.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr SoftwareExtended(T n) // NOLINT: converts like an arithmetic type
    {
        if constexpr (std::is_signed_v<T>) {
            const bool negative = n < 0;
            const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
            *this = FromMagnitude(negative, magnitude, 0);
        } else {
            *this = FromMagnitude(false, static_cast<std::uint64_t>(n), 0);
        }
    }

    // Exact: a float widens without rounding, as in the built-in types.
    constexpr SoftwareExtended(float x) { // NOLINT: converts like an arithmetic type
        const auto bits = std::bit_cast<std::uint32_t>(x);
        const bool negative = (bits >> 31) != 0;
        const int exponent = static_cast<int>((bits >> 23) & 0xff);
        const std::uint64_t fraction = bits & 0x7fffffU;
        if (exponent == 0xff) {
            // Infinity, or a NaN made quiet, keeping its payload.
            *this = FromFields(negative, kExponentField, kIntegerBit | (fraction == 0 ? 0 : (fraction << 40) | (kIntegerBit >> 1)));
        } else if (exponent == 0) {
            *this = FromMagnitude(negative, fraction, -149);
        } else {
            *this = FromFields(negative, exponent - 127 + kExponentBias, (fraction | 0x800000U) << 40);
        }
    }

    // Not from a double or a host long double, whose literals may already
    // have been rounded to another format: from integers, exact binary
    // constants (TimesPowerOfTwo) or fields.
    SoftwareExtended(double) = delete;
    SoftwareExtended(long double) = delete;

    // The value with these fields, as the x87 unit lays them out.
    static constexpr SoftwareExtended FromFields(bool negative, int biasedExponent, std::uint64_t significand) {
        SoftwareExtended x;
        x.signAndExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & kExponentField));
        x.significand_ = significand;
        return x;
    }
    // n * 2^power, exactly; the result must be a normal value.
    static constexpr SoftwareExtended TimesPowerOfTwo(std::uint64_t n, int power) { return FromMagnitude(false, n, power); }
    static constexpr SoftwareExtended Infinity() { return FromFields(false, kExponentField, kIntegerBit); }
    static constexpr SoftwareExtended SmallestNormal() { return FromFields(false, 1, kIntegerBit); }
    static constexpr SoftwareExtended SmallestSubnormal() { return FromFields(false, 0, 1); }
    static constexpr SoftwareExtended Largest() { return FromFields(false, kExponentField - 1, ~std::uint64_t{0}); }

    constexpr bool Negative() const { return (signAndExponent_ & 0x8000) != 0; }
    constexpr int BiasedExponent() const { return signAndExponent_ & kExponentField; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // Nearest with ties to even, to infinity beyond the float range.
    explicit operator float() const;
    // Toward zero, for values whose whole part fits; beyond, the x87 unit's
    // integer indefinite (the lowest value).
    explicit operator std::int64_t() const;
    explicit operator std::uint64_t() const;

    friend SoftwareExtended operator+(SoftwareExtended a, SoftwareExtended b);
    friend SoftwareExtended operator-(SoftwareExtended a, SoftwareExtended b) { return a + -b; }
    friend SoftwareExtended operator*(SoftwareExtended a, SoftwareExtended b);
    friend SoftwareExtended operator/(SoftwareExtended a, SoftwareExtended b);
    friend constexpr SoftwareExtended operator-(SoftwareExtended a) {
        a.signAndExponent_ ^= 0x8000;
        return a;
    }
    SoftwareExtended& operator+=(SoftwareExtended b) { return *this = *this + b; }
    SoftwareExtended& operator-=(SoftwareExtended b) { return *this = *this - b; }
    SoftwareExtended& operator*=(SoftwareExtended b) { return *this = *this * b; }
    SoftwareExtended& operator/=(SoftwareExtended b) { return *this = *this / b; }

    friend std::partial_ordering operator<=>(SoftwareExtended a, SoftwareExtended b);
    friend bool operator==(SoftwareExtended a, SoftwareExtended b) { return (a <=> b) == 0; }

    friend constexpr bool IsInf(SoftwareExtended x) {
        return x.BiasedExponent() == kExponentField && x.significand_ == kIntegerBit;
    }
    friend constexpr bool IsNaN(SoftwareExtended x) {
        return x.BiasedExponent() == kExponentField && x.significand_ != kIntegerBit;
    }
    friend constexpr SoftwareExtended Abs(SoftwareExtended x) {
        x.signAndExponent_ &= kExponentField;
        return x;
    }
    // The whole part, toward zero.
    friend SoftwareExtended Trunc(SoftwareExtended x);
    // The correctly rounded square root; the default NaN below zero.
    friend SoftwareExtended SquareRoot(SoftwareExtended x);

private:
    // (-1)^negative * magnitude * 2^power, exact; normal or zero.
    static constexpr SoftwareExtended FromMagnitude(bool negative, std::uint64_t magnitude, int power) {
        if (magnitude == 0) return FromFields(negative, 0, 0);
        const int shift = std::countl_zero(magnitude);
        return FromFields(negative, kExponentBias + 63 - shift + power, magnitude << shift);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

} // namespace calc
