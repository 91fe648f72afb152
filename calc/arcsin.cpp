// SPDX-License-Identifier: MIT
// The arcsine's dispatch and its fast stage; calc/arcsin.h gives the method
// and the bounds, arcsin_precise.cpp the precise stage.
#include "calc/arcsin.h"

#include "calc/arcsin_internal.h"
#include "calc/arcsin_table.h"
#include "calc/uint128.h"

#include <algorithm>
#include <array>
#include <bit>

namespace calc::detail {
namespace {

namespace table = arcsin_table;

constexpr int kTailTerms = table::kDegree + 1 - table::kHeadTerms;
static_assert(table::kHeadScale == 127 && table::kTailScale >= 64 && table::kTailScale <= 127);
static_assert(table::kRowCount == 1 << (table::kRowBits - 2), "the rows cover 0 <= z < 1/4");

// Where x <= 1/2, the rest of u (below 2^-64) is added at the slope of b[1..5]
// alone; the slope's omitted terms sum k b[k] u^(k-1), k >= 6, stay under
// 7 b[6] while each b[k] is at most an eighth of the one before (the
// tabulated ones are; S's Taylor coefficients fall by about 2^-7.8 a step).
constexpr std::uint64_t LargestSixthCoefficient() {
    std::uint64_t largest = 0;
    for (const table::Row& r : table::kRows) {
        for (int k = 1; k + 1 < kTailTerms; ++k) {
            if (r.tail[k + 1] > r.tail[k] / 8) throw "the tail's coefficients must fall by 8 a step";
        }
        largest = std::max(largest, r.tail[1]);
    }
    return largest;
}
static_assert(table::kHeadTerms == 5, "the slope takes b[1..5], the head's form b[0..4]");
// 7 b[6] 2^-64 in units of 2^-127, rounded up.
constexpr std::uint64_t kSlopeError = ((7 * LargestSixthCoefficient()) >> (table::kTailScale - 63)) + 1;

// How far below S(z) the computed S lies, in units of 2^-127 (calc/arcsin.h).
constexpr std::uint64_t kSError = table::kOmittedBound                                       //
                                  + ((1 + 3 * (kTailTerms - 1)) << (127 - table::kTailScale)) // the tail
                                  + 14                                                        // the head
                                  + kSlopeError + 2;                                          // u's low word
// How far 2 sqrt(z) 2^128 may lie from its computed value.
constexpr std::uint64_t kRootError = 4096;

// floor(pi/2 2^127).
constexpr UInt128 kHalfPi = Make((table::kHalfPi[0] << 63) | (table::kHalfPi[1] >> 1),
                                 (table::kHalfPi[1] << 63) | (table::kHalfPi[2] >> 1));
static_assert(table::kHalfPi[0] == 1);

// The x87's default NaN, for arguments outside the arcsine's domain.
constexpr ExtendedBits kDefaultNaN{0xffff, 0xc000000000000000};

// (a b) / 2^128 rounded down, less up to 2 more: the product of the low
// words and the carries out of the middle column are left out (< 3 units).
UInt128 MultiplyHigh(UInt128 a, UInt128 b) {
    return MultiplyWide(High(a), High(b)) + High(MultiplyWide(High(a), Low(b))) +
           High(MultiplyWide(Low(a), High(b)));
}

// (a b 2^64) / 2^128 rounded down, less up to 1 more.
UInt128 MultiplyHigh(UInt128 a, std::uint64_t b) {
    return MultiplyWide(High(a), b) + High(MultiplyWide(Low(a), b));
}

std::uint64_t MultiplyHigh(std::uint64_t a, std::uint64_t b) { return High(MultiplyWide(a, b)); }

// b[5..11] at u, at 2^-kTailScale, in Estrin's form (four products deep
// instead of Horner's six): 7 floors of coefficients, 7 of products and u^2's
// own, under 19 units in all.
static_assert(kTailTerms == 7, "the tail's form follows its length");
std::uint64_t Tail(const std::uint64_t (&t)[kTailTerms], std::uint64_t u) {
    const std::uint64_t u2 = MultiplyHigh(u, u);
    const std::uint64_t low = t[0] + MultiplyHigh(t[1], u);
    const std::uint64_t middle = t[2] + MultiplyHigh(t[3], u);
    std::uint64_t high = t[4] + MultiplyHigh(t[5], u);
    high += MultiplyHigh(t[6], u2);
    return low + MultiplyHigh(middle + MultiplyHigh(high, u2), u2);
}

// S'(z) 2^-8 = sum of k b[k] u^(k-1) at 2^-73 from below, from k = 1 to 5
// (the rest add under 7 b[6], kSlopeError).
std::uint64_t Slope(const table::Row& r, std::uint64_t u) {
    const auto b = [&r](int k) { return Low(Make(r.head[k][0], r.head[k][1]) >> (127 - 73)); };
    std::uint64_t slope = 5 * (r.tail[0] >> (table::kTailScale - 73));
    slope = 4 * b(4) + MultiplyHigh(slope, u);
    slope = 3 * b(3) + MultiplyHigh(slope, u);
    slope = 2 * b(2) + MultiplyHigh(slope, u);
    return b(1) + MultiplyHigh(slope, u);
}

// S(z) 2^127 from below, within kSError, for z = (row + u) 2^-8 with
// u = uHigh 2^-64 + uLow 2^-128. The polynomial is taken at uHigh 2^-64,
// b[0..4] in 128 bits (the floors of five coefficients and the tail's shift,
// four products of under 1, 3, 1 and 3 units: 14 in all), and the rest of u
// added at the polynomial's slope there: u's low word (z = x^2) costs a
// slope, not a wider product in every step.
UInt128 SeriesS(int row, std::uint64_t uHigh, std::uint64_t uLow) {
    const table::Row& r = table::kRows[row];
    const auto b = [&r](int k) { return Make(r.head[k][0], r.head[k][1]); };
    // Estrin's form again, with u^2 exact in 128 bits: two products deep.
    const UInt128 u2 = MultiplyWide(uHigh, uHigh);
    const UInt128 high = b(4) + (MultiplyWide(Tail(r.tail, uHigh), uHigh) >> (table::kTailScale - 63));
    const UInt128 middle = b(2) + MultiplyHigh(b(3), uHigh) + MultiplyHigh(high, u2);
    const UInt128 s = b(0) + MultiplyHigh(b(1), uHigh) + MultiplyHigh(middle, u2);
    if (uLow == 0) return s;
    return s + (MultiplyWide(Slope(r, uHigh), uLow) >> (73 + 128 - 127));
}

// 1/sqrt(f) 2^15 at the middle of each f = [j, j + 1) 2^-9, 128 <= j < 512:
// within 2^-9 of it over the interval (the error at f = 1/4).
constexpr std::uint64_t SquareRootOf(std::uint64_t n) {
    std::uint64_t root = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 62; bit != 0; bit >>= 2) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}
constexpr auto kRootSeeds = [] {
    std::array<std::uint16_t, 384> seeds{};
    for (std::uint64_t j = 128; j < 512; ++j) {
        seeds[static_cast<std::size_t>(j - 128)] = static_cast<std::uint16_t>(SquareRootOf((std::uint64_t{1} << 40) / (2 * j + 1)));
    }
    return seeds;
}();

// 2 sqrt(z) 2^128 for z = d 2^-65 (d < 2^63), within kRootError.
UInt128 TwiceRootZ(std::uint64_t d) {
    if (d == 0) return 0;
    const std::uint64_t a = d << 1; // 2 sqrt(z) = sqrt(a) 2^-32
    const int shift = std::countl_zero(a) & ~1;
    const std::uint64_t f = a << shift; // f 2^-64 in [1/4, 1)
    // y = 1/sqrt(f) 2^62; each step y (3 - f y^2) / 2 squares the relative
    // error (times 3/2) and lands below 1/sqrt(f) but for its own roundings.
    std::uint64_t y = std::uint64_t{kRootSeeds[(f >> 55) - 128]} << 47;
    for (int step = 0; step < 3; ++step) {
        const std::uint64_t fy = High(MultiplyWide(f, y));                          // f y 2^62
        const std::uint64_t fyy = Low(MultiplyWide(fy, y) >> 62);                   // f y^2 2^62
        y = Low(MultiplyWide(y, (std::uint64_t{3} << 62) - fyy) >> 63);
    }
    y -= 4; // the roundings above add less than 3 units: now y < 1/sqrt(f)
    // r = f y <= sqrt(f), and sqrt(f) = r + (f - r^2) / (sqrt(f) + r) ~ r + y (f - r^2) / 2.
    const std::uint64_t r = Low(MultiplyWide(f, y) >> 62);      // r 2^64
    const UInt128 residual = Make(f, 0) - MultiplyWide(r, r);   // (f - r^2) 2^128 < 2^70
    const UInt128 root = Make(r, 0) + (MultiplyWide(y, Low(residual >> 7)) >> 56);
    return root >> (shift / 2);
}

// |asin x| ~ value 2^(exponent - 127), value >= 2^127, within `error` units of value.
struct Approximation {
    UInt128 value;
    int exponent;
    std::uint64_t error;
};

// Moves a value in [2^126, 2^128) to [2^127, 2^128).
Approximation Normalized(UInt128 value, int exponent, std::uint64_t error) {
    if (High(value) >> 63) return {value, exponent, error};
    return {value << 1, exponent - 1, 2 * error};
}

[[gnu::always_inline]] inline Approximation FastApproximation(Magnitude x) {
    const std::uint64_t m = x.significand;
    if (x.exponent < -1 || (x.exponent == -1 && m == kIntegerBit)) {
        // x S(x^2). z 2^128 = m^2 2^(2e + 2), cut: u within 2^-120.
        const UInt128 z = MultiplyWide(m, m) >> (-2 * x.exponent - 2);
        int row = static_cast<int>(High(z) >> (64 - table::kRowBits));
        UInt128 u = z << table::kRowBits;
        if (row == table::kRowCount) { // x = 1/2, z = 1/4: u = 1 taken as 1 - 2^-128
            row -= 1;
            u = Make(~std::uint64_t{0}, ~std::uint64_t{0});
        }
        const UInt128 s = SeriesS(row, High(u), Low(u));
        // m s = high 2^64 + Low(low) < 2^192; its top 128 bits.
        const UInt128 low = MultiplyWide(m, Low(s));
        const UInt128 high = MultiplyWide(m, High(s)) + High(low);
        constexpr std::uint64_t kError = 2 * kSError + 1;
        if (High(high) >> 63) return {high, x.exponent + 1, kError};
        return {(high << 1) + (Low(low) >> 63), x.exponent, kError};
    }
    // pi/2 - 2 sqrt(z) S(z), z = (1 - x) / 2 = d 2^-65 exactly; d = 0 at x = 1.
    const std::uint64_t d = x.exponent == 0 ? 0 : 0 - m;
    const int row = static_cast<int>(d >> (65 - table::kRowBits));
    const UInt128 s = SeriesS(row, d << (table::kRowBits - 1), 0);
    const UInt128 acos = MultiplyHigh(TwiceRootZ(d), s);
    // S and the root's errors through the product, and pi/2's floor.
    return Normalized(kHalfPi - acos, 0, kSError + kRootError);
}

// The rounded significand and exponent, when every value within the error
// rounds alike: no midpoint between two extended values lies in the interval.
std::optional<ExtendedBits> RoundSafely(ExtendedBits x, const Approximation& a) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const std::uint64_t below = Low(a.value);
    if (below - (kHalf - a.error) <= 2 * a.error) return std::nullopt;
    std::uint64_t significand = High(a.value) + (below > kHalf ? 1 : 0);
    int exponent = a.exponent;
    if (significand == 0) { // carried out: 2^64
        significand = kIntegerBit;
        ++exponent;
    }
    return WithSignOf(x, significand, exponent);
}

} // namespace

std::optional<ExtendedBits> ArcSinFast(ExtendedBits x) { return RoundSafely(x, FastApproximation(MagnitudeOf(x))); }

ArcSinEnclosure ArcSinFastEnclosure(ExtendedBits x) {
    const Approximation a = FastApproximation(MagnitudeOf(x));
    return {{High(a.value), Low(a.value)}, a.exponent - 127, a.error};
}

ExtendedBits ArcSinBits(ExtendedBits x) {
    const int biased = x.signAndExponent & ~kSignBit;
    // Below 2^-32 (zeros and subnormals too) asin x rounds to x.
    if (biased < kExponentBias - 32) return x;
    // Beyond 1, infinities, NaNs and unnormals (no integer bit): no arcsine.
    if (!WithinArcSinDomain(x) || !(x.significand & kIntegerBit)) return kDefaultNaN;
    if (const auto fast = RoundSafely(x, FastApproximation(MagnitudeOf(x)))) return *fast;
    return ArcSinPreciseLoop(x);
}

} // namespace calc::detail
