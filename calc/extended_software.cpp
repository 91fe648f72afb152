// SPDX-License-Identifier: MIT
#include "calc/extended_software.h"

#include "calc/uint128.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace calc {

namespace {

using detail::High;
using detail::Low;
using detail::Make;
using detail::UInt128;

using X = SoftwareExtended;

constexpr int kBias = X::kExponentBias;
constexpr int kTop = X::kExponentField;
constexpr std::uint64_t kIntegerBit = X::kIntegerBit;

constexpr X kDefaultNaN = X::FromFields(true, kTop, kIntegerBit | (kIntegerBit >> 1));

X Infinity(bool negative) { return X::FromFields(negative, kTop, kIntegerBit); }
X Zero(bool negative) { return X::FromFields(negative, 0, 0); }

bool IsZero(X x) { return x.BiasedExponent() == 0 && x.Significand() == 0; }

// A NaN operand, made quiet, is the result; of two, the larger significand.
X QuietNaN(X a, X b) {
    X pick = a;
    if (!IsNaN(a) || (IsNaN(b) && b.Significand() > a.Significand())) pick = b;
    return X::FromFields(pick.Negative(), kTop, pick.Significand() | (kIntegerBit >> 1));
}

// A finite nonzero value as significand * 2^(exponent - 63), the significand
// normalized (integer bit set) even for a subnormal, whose exponent then lies
// below the normal range.
struct Unpacked {
    int exponent;
    std::uint64_t significand;
};

Unpacked Unpack(X x) {
    const int field = x.BiasedExponent();
    if (field != 0) return {field - kBias, x.Significand()};
    const int shift = std::countl_zero(x.Significand());
    return {1 - kBias - shift, x.Significand() << shift};
}

// Any bit of n below `bits` (0 .. 127) set?
bool AnyBelow(UInt128 n, int bits) { return bits != 0 && !((n >> bits) << bits == n); }

// (-1)^negative * (high + low 2^-64) * 2^(exponent - 63), high normalized,
// rounded to nearest with ties to even. `low` holds the bits beyond the
// significand; its lowest bit may stand for everything further below (a
// sticky bit), so long as rounding happens at its top bit or higher.
X Round(bool negative, int exponent, std::uint64_t high, std::uint64_t low) {
    int biased = exponent + kBias;
    if (biased <= 0) {
        // Below the normal range: shift down to the subnormal exponent,
        // keeping whether anything shifted out, and round once there.
        const UInt128 wide = Make(high, low);
        UInt128 shifted = 0;
        const int shift = 1 - biased;
        bool lost = false;
        if (shift >= 128) {
            lost = wide != UInt128{0};
        } else {
            shifted = wide >> shift;
            lost = AnyBelow(wide, shift);
        }
        high = High(shifted);
        low = Low(shifted) | (lost ? 1U : 0U);
        biased = 0;
    }
    const bool half = (low >> 63) != 0;
    const bool beyondHalf = (low << 1) != 0;
    if (half && (beyondHalf || (high & 1) != 0)) {
        ++high;
        if (high == 0) { // carried out of the significand
            high = kIntegerBit;
            ++biased;
        } else if (biased == 0 && high == kIntegerBit) { // a subnormal rounded up to the smallest normal
            biased = 1;
        }
    }
    if (biased >= kTop) return Infinity(negative);
    return X::FromFields(negative, biased, high);
}

// Magnitude order of finite values.
bool MagnitudeBelow(X a, X b) {
    if (a.BiasedExponent() != b.BiasedExponent()) return a.BiasedExponent() < b.BiasedExponent();
    return a.Significand() < b.Significand();
}

} // namespace

X operator+(X a, X b) {
    if (IsNaN(a) || IsNaN(b)) return QuietNaN(a, b);
    if (IsInf(a)) {
        if (IsInf(b) && a.Negative() != b.Negative()) return kDefaultNaN;
        return a;
    }
    if (IsInf(b)) return b;
    if (IsZero(b)) return IsZero(a) ? Zero(a.Negative() && b.Negative()) : a;
    if (IsZero(a)) return b;

    if (MagnitudeBelow(a, b)) std::swap(a, b);
    const Unpacked big = Unpack(a), small = Unpack(b);
    const int distance = big.exponent - small.exponent;
    const UInt128 larger = Make(big.significand, 0);
    UInt128 smaller = Make(small.significand, 0);
    if (distance >= 128) {
        smaller = 1; // a sticky bit far below the rounding point
    } else if (distance > 0) {
        const bool lost = AnyBelow(smaller, distance);
        smaller = smaller >> distance;
        if (lost) smaller = Make(High(smaller), Low(smaller) | 1U);
    }
    int exponent = big.exponent;
    UInt128 result = 0;
    if (a.Negative() == b.Negative()) {
        result = larger + smaller;
        if (result < larger) { // carried into a 129th bit
            const bool lost = (Low(result) & 1U) != 0;
            result = result >> 1;
            result = Make(High(result) | kIntegerBit, Low(result) | (lost ? 1U : 0U));
            ++exponent;
        }
    } else {
        result = larger - smaller;
        if (result == UInt128{0}) return Zero(false);
        // At a distance of 2 or more only one place is lost; below that the
        // difference is exact.
        const int shift = High(result) != 0 ? std::countl_zero(High(result)) : 64 + std::countl_zero(Low(result));
        result = result << shift;
        exponent -= shift;
    }
    return Round(a.Negative(), exponent, High(result), Low(result));
}

X operator*(X a, X b) {
    const bool negative = a.Negative() != b.Negative();
    if (IsNaN(a) || IsNaN(b)) return QuietNaN(a, b);
    if (IsInf(a) || IsInf(b)) {
        if (IsZero(a) || IsZero(b)) return kDefaultNaN;
        return Infinity(negative);
    }
    if (IsZero(a) || IsZero(b)) return Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    UInt128 product = detail::MultiplyWide(x.significand, y.significand); // 2^126 <= product < 2^128
    int exponent = x.exponent + y.exponent + 1;
    if ((High(product) & kIntegerBit) == 0) {
        product = product << 1;
        --exponent;
    }
    return Round(negative, exponent, High(product), Low(product));
}

X operator/(X a, X b) {
    const bool negative = a.Negative() != b.Negative();
    if (IsNaN(a) || IsNaN(b)) return QuietNaN(a, b);
    if (IsInf(a)) return IsInf(b) ? kDefaultNaN : Infinity(negative);
    if (IsInf(b)) return Zero(negative);
    if (IsZero(b)) return IsZero(a) ? kDefaultNaN : Infinity(negative);
    if (IsZero(a)) return Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    // The quotient's first 64 bits, then 64 more from the remainder, then
    // whether anything remains.
    int exponent = x.exponent - y.exponent;
    UInt128 dividend = Make(x.significand, 0);
    if (x.significand >= y.significand) {
        dividend = dividend >> 1;
    } else {
        --exponent;
    }
    std::uint64_t remainder = 0;
    const std::uint64_t high = detail::DivideWide(dividend, y.significand, remainder);
    std::uint64_t low = detail::DivideWide(Make(remainder, 0), y.significand, remainder);
    if (remainder != 0) low |= 1U;
    return Round(negative, exponent, high, low);
}

std::partial_ordering operator<=>(X a, X b) {
    if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
    if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative()) return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    if (a.BiasedExponent() == b.BiasedExponent() && a.Significand() == b.Significand()) {
        return std::partial_ordering::equivalent;
    }
    const bool below = MagnitudeBelow(a, b) != a.Negative();
    return below ? std::partial_ordering::less : std::partial_ordering::greater;
}

X Trunc(X x) {
    const int field = x.BiasedExponent();
    if (field == kTop) return x;
    const int exponent = field - kBias;
    if (exponent < 0) return Zero(x.Negative());
    if (exponent >= 63) return x;
    const std::uint64_t fraction = (std::uint64_t{1} << (63 - exponent)) - 1;
    return X::FromFields(x.Negative(), field, x.Significand() & ~fraction);
}

X SquareRoot(X x) {
    if (IsNaN(x)) return QuietNaN(x, x);
    if (IsZero(x)) return x;
    if (x.Negative()) return kDefaultNaN;
    if (IsInf(x)) return x;
    const Unpacked u = Unpack(x);
    // x = radicand * 2^(2 k) with 2^126 <= radicand < 2^128, so that its
    // integer square root has 64 bits.
    const bool odd = (u.exponent & 1) != 0;
    const UInt128 radicand = odd ? Make(u.significand, 0) : Make(u.significand >> 1, u.significand << 63);
    const int exponent = odd ? (u.exponent - 1) / 2 : u.exponent / 2;

    // A first root from the top word, bit by bit: r0 = (floor(sqrt(top)) + 1)
    // 2^32 lies above the true root s by less than 2^32. One integer Newton
    // step from above, r1 = floor((r0 + floor(M / r0)) / 2), never falls below
    // floor(s) and is off by (r0 - s)^2 / (2 r0) < 2^64 / 2^64 = 1 at most:
    // floor(s) or one more, which the square decides.
    const std::uint64_t top = High(radicand);
    std::uint64_t rootOfTop = 0;
    for (int bit = 31; bit >= 0; --bit) {
        const std::uint64_t trial = rootOfTop | (std::uint64_t{1} << bit);
        if (trial * trial <= top) rootOfTop = trial;
    }
    std::uint64_t root = rootOfTop >= 0xffffffffU ? ~std::uint64_t{0} : (rootOfTop + 1) << 32;
    if (High(radicand) < root) { // else radicand / root >= 2^64 > root: root is already the floor
        std::uint64_t unused = 0;
        const std::uint64_t quotient = detail::DivideWide(radicand, root, unused);
        if (quotient < root) root = quotient + (root - quotient) / 2;
    }
    if (detail::MultiplyWide(root, root) > radicand) --root;
    // Nearest: up when the radicand exceeds (root + 1/2)^2, never a tie.
    const UInt128 rest = radicand - detail::MultiplyWide(root, root);
    if (rest > UInt128{root}) {
        if (++root == 0) return X::FromFields(false, exponent + 1 + kBias, kIntegerBit);
    }
    return X::FromFields(false, exponent + kBias, root);
}

X::operator float() const {
    const std::uint32_t sign = Negative() ? 0x80000000U : 0U;
    const int field = BiasedExponent();
    if (field == kTop) {
        if (IsInf(*this)) return std::bit_cast<float>(sign | 0x7f800000U);
        return std::bit_cast<float>(sign | 0x7fc00000U | static_cast<std::uint32_t>((Significand() >> 40) & 0x3fffffU));
    }
    if (IsZero(*this)) return std::bit_cast<float>(sign);
    const Unpacked u = Unpack(*this);
    // Keep 24 bits, fewer below the normal float range.
    int exponent = u.exponent;
    const int shift = exponent >= -126 ? 40 : 40 + (-126 - exponent);
    std::uint64_t kept = 0;
    bool half = false, beyondHalf = false;
    if (shift <= 63) {
        kept = u.significand >> shift;
        half = ((u.significand >> (shift - 1)) & 1U) != 0;
        beyondHalf = (u.significand & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    } else if (shift == 64) {
        half = true; // the integer bit
        beyondHalf = (u.significand << 1) != 0;
    }
    if (half && (beyondHalf || (kept & 1U) != 0)) ++kept;
    if (exponent < -126) return std::bit_cast<float>(sign | static_cast<std::uint32_t>(kept)); // subnormal, or the smallest normal
    if (kept == (std::uint64_t{1} << 24)) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent > 127) return std::bit_cast<float>(sign | 0x7f800000U);
    return std::bit_cast<float>(sign | (static_cast<std::uint32_t>(exponent + 127) << 23) |
                                (static_cast<std::uint32_t>(kept) & 0x7fffffU));
}

X::operator std::int64_t() const {
    constexpr std::int64_t kIndefinite = INT64_MIN;
    if (BiasedExponent() == kTop) return kIndefinite;
    if (IsZero(*this)) return 0;
    const Unpacked u = Unpack(*this);
    if (u.exponent < 0) return 0;
    if (u.exponent >= 63) return kIndefinite; // -2^63 itself included
    const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
    return Negative() ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

X::operator std::uint64_t() const {
    if (BiasedExponent() == kTop || IsZero(*this)) return 0;
    const Unpacked u = Unpack(*this);
    if (u.exponent < 0) return 0;
    if (u.exponent > 63) return 0;
    const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
    return Negative() ? 0 - magnitude : magnitude;
}

} // namespace calc
