// SPDX-License-Identifier: MIT
// The arcsine's precise stage: the formulas of calc/arcsin.h on fixed-point
// numbers of several words, for the rare argument whose fast result lies too
// close to a midpoint between two extended values to round.
#include "calc/arcsin.h"

#include "calc/arcsin_internal.h"
#include "calc/arcsin_table.h"
#include "calc/uint128.h"

#include <array>
#include <bit>
#include <utility>

namespace calc::detail {
namespace {

namespace table = arcsin_table;

constexpr std::size_t kMaxWords = table::kHalfPiFractionWords;

// An unsigned fixed-point number with `fraction` 64-bit words after the
// point: word[0] is the least significant, word[fraction] the integer part.
// Every operation rounds down.
struct Fixed {
    explicit Fixed(std::size_t fractionWords) : fraction(fractionWords) {}
    std::size_t fraction;
    std::array<std::uint64_t, kMaxWords + 1> word{};
};

// Adds value 2^bit, in units of the last place, to a number whose words there are zero.
void Place(Fixed& f, std::uint64_t value, std::size_t bit) {
    const std::size_t index = bit / 64, offset = bit % 64;
    f.word[index] |= value << offset;
    if (offset != 0 && index < f.fraction) f.word[index + 1] |= value >> (64 - offset);
}

Fixed Add(Fixed a, const Fixed& b) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i <= a.fraction; ++i) {
        const UInt128 sum = UInt128{a.word[i]} + b.word[i] + carry;
        a.word[i] = Low(sum);
        carry = High(sum);
    }
    return a;
}

// a - b for a >= b.
Fixed Subtract(Fixed a, const Fixed& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i <= a.fraction; ++i) {
        const std::uint64_t w = a.word[i] - b.word[i] - borrow;
        borrow = (a.word[i] < b.word[i] || (a.word[i] == b.word[i] && borrow)) ? 1 : 0;
        a.word[i] = w;
    }
    return a;
}

bool Less(const Fixed& a, const Fixed& b) {
    for (std::size_t i = a.fraction + 1; i-- > 0;) {
        if (a.word[i] != b.word[i]) return a.word[i] < b.word[i];
    }
    return false;
}

bool IsZero(const Fixed& a) {
    for (std::size_t i = 0; i <= a.fraction; ++i) {
        if (a.word[i] != 0) return false;
    }
    return true;
}

// The integer's bits moved up by 1 or 2; the top bits leave.
void ShiftUp(Fixed& a, int bits) {
    for (std::size_t i = a.fraction; i > 0; --i) a.word[i] = (a.word[i] << bits) | (a.word[i - 1] >> (64 - bits));
    a.word[0] <<= bits;
}

// a b rounded down (the product's integer part must fit a word).
Fixed Multiply(const Fixed& a, const Fixed& b) {
    const std::size_t n = a.fraction;
    std::array<std::uint64_t, 2 * (kMaxWords + 1)> product{};
    for (std::size_t i = 0; i <= n; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j <= n; ++j) {
            const UInt128 t = MultiplyWide(a.word[i], b.word[j]) + product[i + j] + carry;
            product[i + j] = Low(t);
            carry = High(t);
        }
        product[i + n + 1] = carry;
    }
    Fixed result(n);
    for (std::size_t i = 0; i <= n; ++i) result.word[i] = product[i + n];
    return result;
}

void MultiplySmall(Fixed& a, std::uint64_t k) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i <= a.fraction; ++i) {
        const UInt128 t = MultiplyWide(a.word[i], k) + carry;
        a.word[i] = Low(t);
        carry = High(t);
    }
}

// a / k rounded down, k < 2^32: long division in half words.
void DivideSmall(Fixed& a, std::uint64_t k) {
    std::uint64_t remainder = 0;
    for (std::size_t i = a.fraction + 1; i-- > 0;) {
        const std::uint64_t high = (remainder << 32) | (a.word[i] >> 32);
        remainder = high % k;
        const std::uint64_t low = (remainder << 32) | (a.word[i] & 0xffffffffU);
        remainder = low % k;
        a.word[i] = ((high / k) << 32) | (low / k);
    }
}

Fixed HalfPi(std::size_t n) {
    Fixed f(n);
    for (std::size_t i = 0; i <= n; ++i) f.word[n - i] = table::kHalfPi[i];
    return f;
}

// sqrt(z) rounded down for z = d 2^-65: floor(sqrt(2d 4^k)) 2^-64n with
// k = 64n - 33, digit by digit (two bits of the radicand per digit: those of
// 2d first, then zeros).
Fixed RootOf(std::uint64_t d, std::size_t n) {
    const std::uint64_t a = 2 * d;
    Fixed root(n), remainder(n);
    for (std::size_t pair = 0; pair < 64 * n - 1; ++pair) {
        ShiftUp(remainder, 2);
        if (pair < 32) remainder.word[0] |= (a >> (62 - 2 * pair)) & 3;
        Fixed trial = root; // 4 root + 1
        ShiftUp(trial, 2);
        trial.word[0] |= 1;
        ShiftUp(root, 1);
        if (!Less(remainder, trial)) {
            remainder = Subtract(remainder, trial);
            root.word[0] |= 1;
        }
    }
    return root;
}

// S(z) = sum of c[j] z^j from below, term by term until one vanishes, for
// z <= 1/4; `terms` counts the terms added after the first.
Fixed SeriesS(const Fixed& z, int& terms) {
    Fixed term(z.fraction);
    term.word[z.fraction] = 1;
    Fixed sum = term;
    terms = 0;
    for (std::uint64_t j = 1;; ++j) {
        term = Multiply(term, z);
        MultiplySmall(term, (2 * j - 1) * (2 * j - 1));
        DivideSmall(term, 2 * j * (2 * j + 1));
        if (IsZero(term)) return sum;
        sum = Add(sum, term);
        ++terms;
    }
}

// |asin x| within `error` units of the last word of `value`.
struct Enclosure {
    Fixed value;
    std::uint64_t error;
};

// Each term of S carries at most 3.25 units, the omitted ones 4.4 together,
// the products and pi/2 a few more (calc/arcsin.h).
Enclosure PreciseApproximation(Magnitude x, std::size_t n) {
    const std::uint64_t m = x.significand;
    int terms = 0;
    if (x.exponent < -1 || (x.exponent == -1 && m == kIntegerBit)) { // x S(x^2)
        Fixed v(n);
        Place(v, m, 64 * n - static_cast<std::size_t>(63 - x.exponent));
        const Fixed s = SeriesS(Multiply(v, v), terms);
        return {Multiply(v, s), 4 * static_cast<std::uint64_t>(terms) + 16};
    }
    // pi/2 - 2 sqrt(z) S(z), z = (1 - x) / 2 = d 2^-65.
    const std::uint64_t d = x.exponent == 0 ? 0 : 0 - m;
    Fixed z(n);
    Place(z, d, 64 * n - 65);
    const Fixed s = SeriesS(z, terms);
    const Fixed half = Multiply(RootOf(d, n), s);
    return {Subtract(HalfPi(n), Add(half, half)), 4 * static_cast<std::uint64_t>(terms) + 16};
}

Fixed Small(std::size_t n, std::uint64_t k) {
    Fixed f(n);
    f.word[0] = k;
    return f;
}

// The 64 bits of v from bit `low` up.
std::uint64_t BitsFrom(const Fixed& v, std::size_t low) {
    const std::size_t index = low / 64, offset = low % 64;
    if (offset == 0) return v.word[index];
    const std::uint64_t above = index < v.fraction ? v.word[index + 1] : 0;
    return (v.word[index] >> offset) | (above << (64 - offset));
}

// The extended value nearest to v >= 2^-33, as significand and exponent.
std::pair<std::uint64_t, int> Nearest(const Fixed& v) {
    std::size_t top = v.fraction;
    while (v.word[top] == 0) --top;
    const std::size_t lead = 64 * top + 63 - static_cast<std::size_t>(std::countl_zero(v.word[top]));
    std::uint64_t significand = BitsFrom(v, lead - 63);
    const std::size_t roundBit = lead - 64;
    const bool round = (BitsFrom(v, roundBit) & 1) != 0;
    bool sticky = (v.word[roundBit / 64] & ((std::uint64_t{1} << (roundBit % 64)) - 1)) != 0;
    for (std::size_t i = 0; i < roundBit / 64; ++i) sticky = sticky || v.word[i] != 0;
    int exponent = static_cast<int>(lead) - static_cast<int>(64 * v.fraction);
    if (round && (sticky || (significand & 1))) {
        if (++significand == 0) {
            significand = kIntegerBit;
            ++exponent;
        }
    }
    return {significand, exponent};
}

} // namespace

std::optional<ExtendedBits> ArcSinPrecise(ExtendedBits x, int fractionWords) {
    const auto n = static_cast<std::size_t>(fractionWords);
    const Enclosure a = PreciseApproximation(MagnitudeOf(x), n);
    const Fixed error = Small(n, a.error);
    const auto low = Nearest(Subtract(a.value, error));
    if (low != Nearest(Add(a.value, error))) return std::nullopt;
    return WithSignOf(x, low.first, low.second);
}

ArcSinEnclosure ArcSinPreciseEnclosure(ExtendedBits x, int fractionWords) {
    const Enclosure a = PreciseApproximation(MagnitudeOf(x), static_cast<std::size_t>(fractionWords));
    ArcSinEnclosure result{{}, -64 * fractionWords, a.error};
    for (std::size_t i = a.value.fraction + 1; i-- > 0;) result.words.push_back(a.value.word[i]);
    return result;
}

ExtendedBits ArcSinPreciseLoop(ExtendedBits x) {
    for (const int words : {3, 6, 12, table::kHalfPiFractionWords}) {
        if (const auto result = ArcSinPrecise(x, words)) return *result;
    }
    // Never reached by any argument tried: the nearest to the widest value.
    const auto [significand, exponent] = Nearest(PreciseApproximation(MagnitudeOf(x), kMaxWords).value);
    return WithSignOf(x, significand, exponent);
}

} // namespace calc::detail
