// SPDX-License-Identifier: MIT
// The software extended type against the x87 unit's `long double`, bit for
// bit: every operation the core computes with, on every pair of a table of
// edge operands and on random operands whose exponents are mixed to hit
// cancellation, gradual underflow, overflow and the float boundaries; and the
// core's checked steps on both types, which must also raise the same error.
#include "random_values.h"

#include "calc/extended.h"
#include "tests/proof/twin/core_twin.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#ifndef PROOF_CASE_SHARE
#define PROOF_CASE_SHARE 1
#endif

namespace proof {
namespace {

using calc::HardwareExtended;
using calc::SoftwareExtended;
using twin::Bits;

constexpr int kBias = 16383;
constexpr int kTop = 0x7fff; // the exponent of infinities and NaNs
constexpr std::uint64_t kOne = std::uint64_t{1} << 63;

HardwareExtended Hard(Bits b) { return HardwareExtended::FromFields(b.signAndExponent >> 15, b.signAndExponent & kTop, b.significand); }
SoftwareExtended Soft(Bits b) { return SoftwareExtended::FromFields(b.signAndExponent >> 15, b.signAndExponent & kTop, b.significand); }
template <class T>
Bits Of(T x) {
    return {static_cast<std::uint16_t>((x.Negative() ? 0x8000 : 0) | x.BiasedExponent()), x.Significand()};
}
Bits Make(bool negative, int exponent, std::uint64_t significand) {
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand};
}
int Exponent(Bits b) { return b.signAndExponent & kTop; }
bool Negative(Bits b) { return (b.signAndExponent & 0x8000) != 0; }
bool Finite(Bits b) { return Exponent(b) != kTop; }

std::string Hex(Bits b) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, b.signAndExponent, b.significand);
    return text;
}
std::string Hex(std::uint64_t n) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, n);
    return text;
}

// Cases run and faults found per operation; a handful of faults reported each.
class Tally {
public:
    // Counts one case of `op`; reports when the two answers differ.
    template <class A>
    void Check(const char* op, const A& hard, const A& soft, const std::function<std::string()>& operands) {
        auto& entry = entries_[op];
        ++entry.cases;
        if (hard == soft) return;
        if (++entry.faults <= 5) ADD_FAILURE() << op << "(" << operands() << "): the two types differ";
    }
    std::int64_t Differences() const {
        std::int64_t total = 0;
        for (const auto& entry : entries_) total += static_cast<std::int64_t>(entry.second.faults);
        return total;
    }
    void Print(const char* what, double seconds) const {
        std::printf("%s, %.1f s:\n", what, seconds);
        for (const auto& [op, entry] : entries_) {
            std::printf("  %-22s %12" PRIu64 " cases, %" PRIu64 " differences\n", op.c_str(), entry.cases, entry.faults);
        }
        std::fflush(stdout);
    }

private:
    struct Entry {
        std::uint64_t cases = 0, faults = 0;
    };
    std::map<std::string, Entry> entries_;
};

int Order(std::partial_ordering o) {
    if (o == std::partial_ordering::less) return -1;
    if (o == std::partial_ordering::greater) return 1;
    if (o == std::partial_ordering::equivalent) return 0;
    return 2;
}

// The operations on one value.
void CheckUnary(Tally& tally, Bits a) {
    const auto h = Hard(a);
    const auto s = Soft(a);
    const auto operands = [&] { return Hex(a); };
    tally.Check("negate", Of(-h), Of(-s), operands);
    tally.Check("abs", Of(Abs(h)), Of(Abs(s)), operands);
    tally.Check("isinf", IsInf(h), IsInf(s), operands);
    tally.Check("isnan", IsNaN(h), IsNaN(s), operands);
    tally.Check("trunc", Of(Trunc(h)), Of(Trunc(s)), operands);
    tally.Check("sqrt", Of(SquareRoot(h)), Of(SquareRoot(s)), operands);
    tally.Check("narrow to float", std::bit_cast<std::uint32_t>(static_cast<float>(h)),
                std::bit_cast<std::uint32_t>(static_cast<float>(s)), operands);
    // Only where the built-in conversion is defined: the whole part fits.
    const int e = Exponent(a);
    if (e < kBias + 63 || (Negative(a) && e == kBias + 63 && a.significand == kOne)) {
        tally.Check("to int64", static_cast<std::int64_t>(h), static_cast<std::int64_t>(s), operands);
    }
    if (e < kBias || (!Negative(a) && e < kBias + 64)) {
        tally.Check("to uint64", static_cast<std::uint64_t>(h), static_cast<std::uint64_t>(s), operands);
    }
    // What the core's frexp and ldexp amount to: the fields read back, and a
    // value rebuilt from its significand and a power of two.
    if (e > 0 && e < kTop) {
        const int power = e - kBias - 63;
        tally.Check("ldexp", Of(HardwareExtended::TimesPowerOfTwo(a.significand, power)),
                    Of(SoftwareExtended::TimesPowerOfTwo(a.significand, power)), operands);
    }
}

// The operations on two values, and on a value and an integer.
void CheckBinary(Tally& tally, Bits a, Bits b, std::int64_t n) {
    const auto ha = Hard(a), hb = Hard(b);
    const auto sa = Soft(a), sb = Soft(b);
    const auto operands = [&] { return Hex(a) + ", " + Hex(b); };
    tally.Check("add", Of(ha + hb), Of(sa + sb), operands);
    tally.Check("subtract", Of(ha - hb), Of(sa - sb), operands);
    tally.Check("multiply", Of(ha * hb), Of(sa * sb), operands);
    tally.Check("divide", Of(ha / hb), Of(sa / sb), operands);
    tally.Check("compare", Order(ha <=> hb), Order(sa <=> sb), operands);
    tally.Check("compare ==<", (ha == hb) * 4 + (ha < hb) * 2 + (ha <= hb), (sa == sb) * 4 + (sa < sb) * 2 + (sa <= sb),
                operands);
    const auto mixed = [&] { return Hex(a) + ", " + std::to_string(n); };
    const HardwareExtended hn(n);
    const SoftwareExtended sn(n);
    tally.Check("int64 to extended", Of(hn), Of(sn), mixed);
    tally.Check("uint64 to extended", Of(HardwareExtended(static_cast<std::uint64_t>(n))),
                Of(SoftwareExtended(static_cast<std::uint64_t>(n))), mixed);
    tally.Check("mixed add", Of(ha + n), Of(sa + n), mixed);
    tally.Check("mixed subtract", Of(n - ha), Of(n - sa), mixed);
    tally.Check("mixed multiply", Of(ha * n), Of(sa * n), mixed);
    tally.Check("mixed divide", Of(ha / n), Of(sa / n), mixed);
    tally.Check("mixed compare", Order(ha <=> n), Order(sa <=> n), mixed);
}

void CheckWiden(Tally& tally, std::uint32_t bits) {
    const float x = std::bit_cast<float>(bits);
    tally.Check("widen from float", Of(HardwareExtended(x)), Of(SoftwareExtended(x)), [&] { return Hex(bits); });
}

// The core's checked steps on the build's core and on the other one; the
// slow ones (the arcsine, the exact decimal expansion) only when `slowToo`.
void CheckDivide(Tally& tally, Bits a, Bits b) {
    tally.Check("Divide", twin::kOwnCore.divide(a, b), twin::kOtherCore.divide(a, b),
                [&] { return Hex(a) + ", " + Hex(b); });
}

void CheckSteps(Tally& tally, Bits a, Bits b, bool slowToo = true) {
    const auto& own = twin::kOwnCore;
    const auto& other = twin::kOtherCore;
    const auto operand = [&] { return Hex(a); };
    CheckDivide(tally, a, b);
    tally.Check("Sqrt", own.sqrt(a), other.sqrt(a), operand);
    tally.Check("NarrowToSingle", own.narrowToSingle(a), other.narrowToSingle(a), operand);
    tally.Check("Round", own.round(a), other.round(a), operand);
    if (Finite(a)) tally.Check("RateText", own.rateText(a), other.rateText(a), operand);
    if (!slowToo) return;
    // The arcsine mostly inside its domain: the value's exponent folded below one.
    const Bits inside = Finite(a) && Exponent(a) >= kBias ? Make(Negative(a), kBias - 1 - (Exponent(a) - kBias) % 80, a.significand) : a;
    tally.Check("ArcSin", own.arcSin(inside), other.arcSin(inside), [&] { return Hex(inside); });
    if (Finite(a)) {
        // The texts the core writes are of rates and their ratios, well inside
        // 2^-300 .. 2^300: the exponent folded into that range keeps the exact
        // decimal expansion short.
        const int e = Exponent(a);
        const Bits written = e > 0 && (e < kBias - 300 || e > kBias + 300)
                                 ? Make(Negative(a), kBias - 300 + (e % 601), a.significand)
                                 : a;
        tally.Check("FloatToStr", own.floatToStr(written), other.floatToStr(written), [&] { return Hex(written); });
    }
}

// Exponents where something happens: gradual underflow, the float range's
// ends, one, the 64-bit integers' ends, the top of the range.
const std::vector<int> kEdgeExponents{
    0, 1, 2, 3, 62, 63, 64, 65, kBias - 8191, kBias - 151, kBias - 150, kBias - 149, kBias - 127, kBias - 126,
    kBias - 125, kBias - 65, kBias - 64, kBias - 63, kBias - 2, kBias - 1, kBias, kBias + 1, kBias + 2, kBias + 3,
    kBias + 23, kBias + 24, kBias + 62, kBias + 63, kBias + 64, kBias + 126, kBias + 127, kBias + 128, kBias + 129,
    kBias + 8191, 0x7ffc, 0x7ffd, 0x7ffe};

// Significands where something happens: powers of two and one unit either
// side, halfway cases of the float narrowing (ties to even both ways and a
// unit either side), halves and quarters for rounding to integers.
const std::vector<std::uint64_t> kEdgeSignificands{
    kOne,                  // a power of two
    kOne + 1,              // one unit above it
    ~std::uint64_t{0},     // one unit below the next
    0xc000000000000000,    // 1.5
    0xa000000000000000,    // 1.25 (2.5 at 2^1)
    0xc800000000000000,    // 12.5 at 2^3
    0x8000008000000000,    // float halfway, ties down to even
    0x8000018000000000,    // float halfway, ties up to even
    0x8000007fffffffff,    // just below a float halfway case
    0x8000008000000001,    // just above it
    0xffffff8000000000,    // halfway above the largest float significand
    0xffffff7fffffffff,    // just below it
    0xffffff0000000000,    // the largest float significand
    0x8000000000000400,    // halfway of a double's unit
};

std::vector<Bits> EdgeValues() {
    std::vector<Bits> values;
    for (const bool negative : {false, true}) {
        values.push_back(Make(negative, 0, 0));                       // zero
        values.push_back(Make(negative, 0, 1));                       // smallest subnormal
        values.push_back(Make(negative, 0, 2));
        values.push_back(Make(negative, 0, 3));
        values.push_back(Make(negative, 0, kOne - 1));                // largest subnormal
        values.push_back(Make(negative, 0, kOne >> 1));
        values.push_back(Make(negative, kTop, kOne));                 // infinity
        for (const int e : kEdgeExponents) {
            if (e == 0) continue;
            for (const std::uint64_t s : kEdgeSignificands) values.push_back(Make(negative, e, s));
        }
    }
    return values;
}

// A value of random bits whose exponent is drawn from a mix that visits the
// subnormals, one, the float range's ends and the top of the range; its
// significand now and then ends in a run of zeros or ones, so that exact
// halfway cases and carries come up.
int RandomExponent(Random& random) {
    switch (random.Between(0, 7)) {
    case 0: return static_cast<int>(random.Between(0, kTop - 1));
    case 1:
    case 2: return static_cast<int>(random.Between(kBias - 80, kBias + 80));
    case 3: return static_cast<int>(random.Between(0, 80));
    case 4: return static_cast<int>(random.Between(kTop - 81, kTop - 1));
    case 5: return static_cast<int>(random.Between(kBias - 160, kBias + 140));
    case 6: return static_cast<int>(random.Between(kBias - 16, kBias + 66));
    default: return kEdgeExponents[static_cast<std::size_t>(random.Between(0, static_cast<std::int64_t>(kEdgeExponents.size()) - 1))];
    }
}

std::uint64_t RandomSignificand(Random& random) {
    const std::uint64_t bits = random.Bits();
    const int k = static_cast<int>(random.Between(0, 63));
    switch (random.Between(0, 5)) {
    case 0: return bits >> k << k;                       // a run of zeros below
    case 1: return bits | ((std::uint64_t{1} << k) - 1); // a run of ones below
    case 2: return (bits & ~((std::uint64_t{1} << 40) - 1)) | (std::uint64_t{1} << 39); // a float halfway case
    default: return bits;
    }
}

Bits WithExponent(Random& random, bool negative, int exponent, std::uint64_t significand) {
    if (exponent <= 0) return Make(negative, 0, (significand & ~kOne) >> random.Between(0, 8));
    if (exponent >= kTop) return Make(negative, kTop - 1, significand | kOne);
    return Make(negative, exponent, significand | kOne);
}

Bits RandomValue(Random& random) {
    return WithExponent(random, random.Chance(50), RandomExponent(random), RandomSignificand(random));
}

// A partner for `a`: independent, or close to it (cancellation in a
// subtraction), or with the exponent that puts a product or a quotient at the
// edge of overflow or of gradual underflow.
Bits RandomPartner(Random& random, Bits a) {
    const bool negative = random.Chance(50);
    const int e = Exponent(a);
    const int d = static_cast<int>(random.Between(-70, 3));
    switch (random.Between(0, 7)) {
    case 0:
    case 1: return WithExponent(random, negative, e + static_cast<int>(random.Between(-2, 2)),
                                a.significand ^ (random.Bits() >> random.Between(1, 63)));
    case 2: return WithExponent(random, negative, 0x7ffe + kBias - e - d, RandomSignificand(random)); // product near the top
    case 3: return WithExponent(random, negative, kBias - e + d, RandomSignificand(random));          // product near the bottom
    case 4: return WithExponent(random, negative, e + kBias - 0x7ffe + d, RandomSignificand(random)); // quotient near the top
    case 5: return WithExponent(random, negative, e + kBias - d, RandomSignificand(random));          // quotient near the bottom
    default: return RandomValue(random);
    }
}

std::int64_t RandomInteger(Random& random) {
    switch (random.Between(0, 3)) {
    case 0: return random.Between(-1000, 1000);
    case 1: return static_cast<std::int64_t>(random.Bits());
    case 2: return static_cast<std::int64_t>(random.Bits() >> random.Between(0, 63));
    default: {
        std::int64_t power = 1;
        for (auto k = random.Between(0, 18); k > 0; --k) power *= 10;
        return random.Chance(50) ? power : -power;
    }
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(ExtendedDifferential, TheTwoCoresComputeOnDifferentTypes) {
    EXPECT_STRNE(twin::kOwnCore.arithmetic, twin::kOtherCore.arithmetic);
}

TEST(ExtendedDifferential, EveryPairOfEdgeOperands) {
    const auto start = std::chrono::steady_clock::now();
    const auto values = EdgeValues();
    const std::vector<std::int64_t> integers{0, 1, -1, 2, 100, 1000000, INT64_MAX, INT64_MIN, INT64_MAX / 3};
    Tally tally;
    for (const Bits a : values) {
        CheckUnary(tally, a);
        for (const Bits b : values) {
            CheckBinary(tally, a, b, integers[(a.significand ^ b.signAndExponent) % integers.size()]);
            CheckDivide(tally, a, b);
        }
        CheckSteps(tally, a, a);
    }
    for (const std::uint32_t f : {0x0u, 0x1u, 0x2u, 0x7fffffu, 0x800000u, 0x800001u, 0x3f800000u, 0x7f7fffffu,
                                  0x7f800000u, 0x7fc00000u, 0x7f800001u, 0x7fffffffu}) {
        CheckWiden(tally, f);
        CheckWiden(tally, f | 0x80000000u);
    }
    tally.Print("Edge operands, every pair", SecondsSince(start));
}

TEST(ExtendedDifferential, RandomOperands) {
    const auto start = std::chrono::steady_clock::now();
    Random random(20261218);
    Tally tally;
    const int cases = Scaled(1000000 / PROOF_CASE_SHARE);
    for (int i = 0; i < cases; ++i) {
        const Bits a = RandomValue(random);
        const Bits b = RandomPartner(random, a);
        CheckUnary(tally, a);
        CheckBinary(tally, a, b, RandomInteger(random));
        CheckWiden(tally, static_cast<std::uint32_t>(random.Bits()));
        PrintProgress("random operands", i + 1, 10000000, tally.Differences(), SecondsSince(start));
    }
    tally.Print("Random operands", SecondsSince(start));
}

TEST(ExtendedDifferential, RandomOperandsThroughTheCheckedSteps) {
    const auto start = std::chrono::steady_clock::now();
    Random random(20261219);
    Tally tally;
    const int cases = Scaled(1000000 / PROOF_CASE_SHARE);
    for (int i = 0; i < cases; ++i) {
        const Bits a = RandomValue(random);
        CheckSteps(tally, a, RandomPartner(random, a), i % 4 == 0);
        PrintProgress("checked steps", i + 1, 2000000, tally.Differences(), SecondsSince(start));
    }
    tally.Print("Random operands through the checked steps", SecondsSince(start));
}

} // namespace
} // namespace proof
