// SPDX-License-Identifier: MIT
// The extended format on the x87 unit: `long double` where it is the x87
// 80-bit format (GCC or Clang on x86 and x86-64, MinGW-w64 on Windows). The
// same operations as SoftwareExtended, at the processor's speed; the unit must
// run in the environment calc/fpenv.h sets.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
// Wraps an 80-bit `long double` in a class, and exists only where the compiler's `long double` has
// a 64-bit significand and the x87 exponent range. The macro tells including files that the class
// is there. Values enter from integers, floats, raw fields or FromX87; each operator unwraps its
// operands, lets the compiler's arithmetic compute, and wraps the result again. Results leave
// through explicit conversions, ToX87 or the field readers.
#define GBT4334_HAS_X87_LONG_DOUBLE 1

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

namespace calc {

class HardwareExtended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr int kExponentField = 0x7fff;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr int kMaxExponent10 = std::numeric_limits<long double>::max_exponent10;

    constexpr HardwareExtended() = default;

    // Exact, since the 64-bit significand holds any 64-bit integer. bool is shut out so that a
    // condition cannot slip in as a number.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr HardwareExtended(T n) : value_(static_cast<long double>(n)) {} // NOLINT: converts like an arithmetic type

    constexpr HardwareExtended(float x) : value_(x) {} // NOLINT: converts like an arithmetic type

    // As SoftwareExtended: a long double only by name (FromX87).
    HardwareExtended(double) = delete;
    // A literal such as 0.1 is a double and selects a deleted overload, so it fails to compile.
    HardwareExtended(long double) = delete;

    // The x87 value itself, both ways: exact.
    static constexpr HardwareExtended FromX87(long double x) {
        // Built empty and then assigned, because the constructor from long double is deleted.
        HardwareExtended e;
        e.value_ = x;
        return e;
    }
    constexpr long double ToX87() const { return value_; }

    // Assembles the value from its bytes: significand in bytes 0 to 7, sign and exponent in bytes
    // 8 and 9. For example, (true, 16383, kIntegerBit) gives the word 0xBFFF and the value -1.
    static HardwareExtended FromFields(bool negative, int biasedExponent, std::uint64_t significand) {
        const auto signAndExponent =
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & kExponentField));
        long double x = 0; // the 10 bytes written below are the whole value
        std::memcpy(&x, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &signAndExponent, sizeof signAndExponent);
        return FromX87(x);
    }
    static constexpr HardwareExtended TimesPowerOfTwo(std::uint64_t n, int power) {
        long double x = static_cast<long double>(n);
        // std::ldexp serves at run time only; constant evaluation takes the loops below, where 3
        // with power -2 goes 3, 1.5, 0.75.
        if (!std::is_constant_evaluated()) return FromX87(std::ldexp(x, power));
        for (; power > 0; --power) x *= 2;
        for (; power < 0; ++power) x /= 2;
        return FromX87(x);
    }
    static constexpr HardwareExtended Infinity() { return FromX87(HUGE_VALL); }
    static constexpr HardwareExtended SmallestNormal() { return FromX87(LDBL_MIN); }
    static constexpr HardwareExtended SmallestSubnormal() { return FromX87(LDBL_TRUE_MIN); }
    static constexpr HardwareExtended Largest() { return FromX87(LDBL_MAX); }

    bool Negative() const { return (SignAndExponent() & 0x8000) != 0; }
    int BiasedExponent() const { return SignAndExponent() & kExponentField; }
    // Copies the low 8 bytes, which on little-endian x86 are the whole significand, integer bit
    // included.
    std::uint64_t Significand() const {
        std::uint64_t significand = 0;
        std::memcpy(&significand, &value_, sizeof significand);
        return significand;
    }

    explicit operator float() const { return static_cast<float>(value_); }
    // Drops the fraction, so -2.7 gives -2. The truncated value must fit the target type, as C++
    // leaves other conversions undefined.
    explicit operator std::int64_t() const { return static_cast<std::int64_t>(value_); }
    explicit operator std::uint64_t() const { return static_cast<std::uint64_t>(value_); }

    friend HardwareExtended operator+(HardwareExtended a, HardwareExtended b) { return FromX87(a.value_ + b.value_); }
    friend HardwareExtended operator-(HardwareExtended a, HardwareExtended b) { return FromX87(a.value_ - b.value_); }
    friend HardwareExtended operator*(HardwareExtended a, HardwareExtended b) { return FromX87(a.value_ * b.value_); }
    friend HardwareExtended operator/(HardwareExtended a, HardwareExtended b) { return FromX87(a.value_ / b.value_); }
    // Flips the sign even of zero, which subtracting from zero would not do: 0 - 0 is +0.
    friend constexpr HardwareExtended operator-(HardwareExtended a) { return FromX87(-a.value_); }
    HardwareExtended& operator+=(HardwareExtended b) { return *this = *this + b; }
    HardwareExtended& operator-=(HardwareExtended b) { return *this = *this - b; }
    HardwareExtended& operator*=(HardwareExtended b) { return *this = *this * b; }
    HardwareExtended& operator/=(HardwareExtended b) { return *this = *this / b; }

    // Partial because a NaN is unordered: every <, >, <= or >= with one is false.
    friend std::partial_ordering operator<=>(HardwareExtended a, HardwareExtended b) { return a.value_ <=> b.value_; }
    friend bool operator==(HardwareExtended a, HardwareExtended b) { return a.value_ == b.value_; }

    friend bool IsInf(HardwareExtended x) { return std::isinf(x.value_); }
    friend bool IsNaN(HardwareExtended x) { return std::isnan(x.value_); }
    friend HardwareExtended Abs(HardwareExtended x) { return FromX87(std::fabs(x.value_)); }
    friend HardwareExtended Trunc(HardwareExtended x) { return FromX87(std::trunc(x.value_)); }
    friend HardwareExtended SquareRoot(HardwareExtended x) { return FromX87(std::sqrt(x.value_)); }

private:
    // The sign is bit 15 of this word and the biased exponent its low 15 bits; Negative and
    // BiasedExponent each mask out their part.
    std::uint16_t SignAndExponent() const {
        std::uint16_t signAndExponent = 0;
        std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value_) + 8, sizeof signAndExponent);
        return signAndExponent;
    }

    long double value_ = 0;
};

} // namespace calc

#endif
