// SPDX-License-Identifier: MIT
// Unsigned 128-bit integers for the arcsine's fixed-point arithmetic: the
// compiler's own type where it has one, and otherwise a pair of 64-bit words
// with the same operations, so that the results are the same bits everywhere.
// Both wrap modulo 2^128. The arithmetic reads the same with either:
// UInt128 values with + - << >> and comparisons, Make, High, Low,
// MultiplyWide for the full product of two words, and DivideWide for the
// quotient of a double word by a word.
#pragma once

#include <cstdint>

namespace calc::detail {

class PortableUInt128 {
public:
    constexpr PortableUInt128() = default;
    constexpr PortableUInt128(std::uint64_t low) : low_(low) {} // NOLINT: converts like the built-in type
    constexpr PortableUInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    friend constexpr std::uint64_t High(PortableUInt128 x) { return x.high_; }
    friend constexpr std::uint64_t Low(PortableUInt128 x) { return x.low_; }

    friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1U : 0U), low};
    }
    friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1U : 0U), a.low_ - b.low_};
    }
    // Shifts by 0 .. 127 bits, as for the built-in type.
    friend constexpr PortableUInt128 operator<<(PortableUInt128 x, int n) {
        if (n == 0) return x;
        if (n >= 64) return {x.low_ << (n - 64), 0};
        return {(x.high_ << n) | (x.low_ >> (64 - n)), x.low_ << n};
    }
    friend constexpr PortableUInt128 operator>>(PortableUInt128 x, int n) {
        if (n == 0) return x;
        if (n >= 64) return {0, x.high_ >> (n - 64)};
        return {x.high_ >> n, (x.low_ >> n) | (x.high_ << (64 - n))};
    }
    PortableUInt128& operator+=(PortableUInt128 b) { return *this = *this + b; }
    PortableUInt128& operator-=(PortableUInt128 b) { return *this = *this - b; }

    friend constexpr bool operator==(PortableUInt128 a, PortableUInt128 b) = default;
    friend constexpr bool operator<(PortableUInt128 a, PortableUInt128 b) {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(PortableUInt128 a, PortableUInt128 b) { return b < a; }
    friend constexpr bool operator<=(PortableUInt128 a, PortableUInt128 b) { return !(b < a); }
    friend constexpr bool operator>=(PortableUInt128 a, PortableUInt128 b) { return !(a < b); }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

constexpr PortableUInt128 MakePortable(std::uint64_t high, std::uint64_t low) { return {high, low}; }

// a * b in full, from four products of 32-bit halves.
constexpr PortableUInt128 MultiplyWidePortable(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kHalf = 0xffffffffU;
    const std::uint64_t a0 = a & kHalf, a1 = a >> 32, b0 = b & kHalf, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column: at most 3 (2^32 - 1) < 2^34, no overflow.
    const std::uint64_t middle = (p00 >> 32) + (p01 & kHalf) + (p10 & kHalf);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kHalf)};
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 NativeUInt128;

using UInt128 = NativeUInt128;

constexpr UInt128 Make(std::uint64_t high, std::uint64_t low) { return (static_cast<UInt128>(high) << 64) | low; }
constexpr std::uint64_t High(UInt128 x) { return static_cast<std::uint64_t>(x >> 64); }
constexpr std::uint64_t Low(UInt128 x) { return static_cast<std::uint64_t>(x); }
constexpr UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) { return static_cast<UInt128>(a) * b; }
#else
using UInt128 = PortableUInt128;

constexpr UInt128 Make(std::uint64_t high, std::uint64_t low) { return MakePortable(high, low); }
constexpr UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) { return MultiplyWidePortable(a, b); }
#endif

// n / d and n % d for High(n) < d, so that the quotient fits one word: the
// processor's own 128-by-64-bit division on x86-64, long division by bits
// elsewhere. Integers only: the same quotient everywhere.
inline std::uint64_t DivideWide(UInt128 n, std::uint64_t d, std::uint64_t& remainder) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    std::uint64_t quotient = 0;
    __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(Low(n)), "d"(High(n)), "rm"(d));
    return quotient;
#else
    std::uint64_t rest = High(n), low = Low(n), quotient = 0;
    for (int bit = 0; bit < 64; ++bit) {
        // rest < d < 2^64; the shifted rest may need a 65th bit.
        const bool carry = (rest >> 63) != 0;
        rest = (rest << 1) | (low >> 63);
        low <<= 1;
        quotient <<= 1;
        if (carry || rest >= d) {
            rest -= d;
            quotient |= 1;
        }
    }
    remainder = rest;
    return quotient;
#endif
}

} // namespace calc::detail
