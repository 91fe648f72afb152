// SPDX-License-Identifier: MIT
// The writer against exact decimal rounding: FloatToStr's 18 digits rounded
// exactly (ties to even), cut to 15 by the 16th digit, laid out in the general
// format; Round and RateText against MPFR's rounding to an integer.
#include "model.h"
#include "random_values.h"

#include "calc/writer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace proof {
namespace {

// An extended value of random bits, its binary exponent within lo .. hi.
long double RandomExtended(Random& random, int lo, int hi) {
    const long double significand = std::ldexp(static_cast<long double>(random.Bits() | (1ULL << 63)), -63);
    const long double value = std::ldexp(significand, static_cast<int>(random.Between(lo, hi)));
    return random.Chance(40) ? -value : value;
}

// Values whose 18-digit rounding is an exact tie, or whose cut to 15 digits
// turns on a 16th digit of 4 or 5: whole numbers of 19 digits ending in 5, and
// decimals of 16 digits ending in ..4999, ..5000, ..5001.
long double RandomHardCase(Random& random) {
    if (random.Chance(50)) {
        // 10^18 .. 2^64: every whole number is exact.
        const std::uint64_t n = 1000000000000000000ULL + (random.Bits() % 17000000000000000000ULL) / 10 * 10 + 5;
        return static_cast<long double>(n);
    }
    static constexpr std::array<const char*, 4> kTails{"4999", "5000", "5001", "9999"};
    // Appended, not a literal put before a temporary string: GCC 12 at -O3
    // warns falsely about that (-Wrestrict, GCC bug 105329).
    std::string digits = "1";
    digits += random.Digits(11);
    digits += kTails[static_cast<std::size_t>(random.Between(0, 3))];
    return NearestExtended(digits + "e" + std::to_string(random.Between(-20, 20)));
}

void ExpectFloatToStr(long double x, char separator, int& failures) {
    const std::string core = calc::FloatToStr(calc::FromX87(x), separator);
    const std::string model = ModelFloatToStr(x, separator);
    if (core == model) return;
    ++failures;
    ADD_FAILURE() << "FloatToStr(" << Hex(x) << "): core '" << core << "', exact rounding '" << model << "'";
}

TEST(WriterAgainstExactRounding, FloatToStrOfRandomValues) {
    Random random(13);
    int failures = 0;
    const int cases = Scaled(40000);
    for (int i = 0; i < cases && failures < 20; ++i) {
        long double x;
        // Values far from 1 take exact arithmetic on integers of thousands
        // of digits: a few of them, and many around fixed notation.
        switch (i % 40) {
        case 0: x = RandomExtended(random, -16382, 16383); break; // anywhere
        case 1: x = RandomExtended(random, -16445, -16350); break; // the bottom, subnormals included
        case 2: x = RandomExtended(random, 16300, 16383); break;   // the top
        default: x = i % 2 ? RandomHardCase(random) : RandomExtended(random, -70, 70); break;
        }
        ExpectFloatToStr(x, i % 3 == 0 ? ',' : '.', failures);
    }
}

TEST(WriterAgainstExactRounding, FloatToStrAtItsBoundaries) {
    std::vector<long double> values{0.0L, -0.0L, LDBL_MAX, -LDBL_MAX, LDBL_MIN, -LDBL_MIN, LDBL_TRUE_MIN,
                                    std::nextafter(LDBL_MIN, 0.0L), 1e15L, 1e16L, 999999999999999.5L,
                                    999999999999999.49L, 0.001L, 0.0001L, 0.00001L, 0.000099999999999999995L,
                                    1e-4L, 123456789012345.0L, 12345678901234.56L, 1.5e16L, 0.46L, -1.23L};
    // Each power of ten from 10^-25 to 10^25, one unit below, at and above.
    for (int e = -25; e <= 25; ++e) {
        const long double p = NearestExtended("1e" + std::to_string(e));
        values.insert(values.end(), {NextDown(p), p, NextUp(p)});
    }
    int failures = 0;
    for (const long double x : values) ExpectFloatToStr(x, '.', failures);
}

void ExpectRateText(long double x, char separator, int& failures) {
    const auto core = CoreOutcome([&] { return calc::RateText(calc::FromX87(x), separator); });
    const auto model = ModelRateText(x, separator);
    if (core == model) return;
    ++failures;
    ADD_FAILURE() << "RateText(" << Hex(x) << "): core " << FaultName(core.fault) << " '" << core.value
                  << "', model " << FaultName(model.fault) << " '" << model.value << "'";
}

// Rates as they are held (floats) and any extended value (the ratio), of every
// size up to and past Round's limit, ties of the hundredfold included.
TEST(WriterAgainstExactRounding, RateTextOfRandomValues) {
    Random random(17);
    int failures = 0;
    const int cases = Scaled(40000);
    for (int i = 0; i < cases && failures < 20; ++i) {
        long double x;
        switch (i % 5) {
        case 0: x = static_cast<float>(RandomExtended(random, -20, 60)); break;
        case 1: x = RandomExtended(random, -10, 20); break;
        case 2: // a hundredfold of exactly n + 1/2
            x = Div(static_cast<long double>(random.Between(-2000000, 2000000)) + 0.5L, 100);
            break;
        case 3: x = RandomExtended(random, 48, 58); break; // around 2^63 / 100
        default: x = static_cast<float>(RandomExtended(random, -130, 127)); break;
        }
        ExpectRateText(x, i % 2 ? ',' : '.', failures);
    }
}

TEST(WriterAgainstExactRounding, RateTextAtRoundsLimit) {
    // 2^63 / 100 and its neighbours: where Round's result leaves int64.
    const long double limit = Div(0x1p63L, 100);
    std::vector<long double> values{limit, -limit, 1e17L, -1e17L, 1e16L, 1e15L, 0.125L, 0.375L, -0.125L, 0.005L};
    long double up = limit, down = limit;
    for (int i = 0; i < 8; ++i) {
        up = NextUp(up);
        down = NextDown(down);
        values.insert(values.end(), {up, down, -up, -down});
    }
    int failures = 0;
    for (const long double x : values) ExpectRateText(x, '.', failures);
}

TEST(WriterAgainstExactRounding, RoundMatchesMpfr) {
    Random random(19);
    int failures = 0;
    const int cases = Scaled(40000);
    for (int i = 0; i < cases && failures < 20; ++i) {
        long double x = (i % 3 == 0) ? static_cast<long double>(random.Between(-(1LL << 62), 1LL << 62)) + 0.5L
                                     : RandomExtended(random, -3, 64);
        if (i % 7 == 0) x = std::trunc(x) + (random.Chance(50) ? 0.5L : -0.5L);
        const auto core = CoreOutcome([&] { return calc::Round(calc::FromX87(x)); });
        const auto model = ModelRound(x);
        if (core == model) continue;
        ++failures;
        ADD_FAILURE() << "Round(" << Hex(x) << "): core " << FaultName(core.fault) << " " << core.value
                      << ", model " << FaultName(model.fault) << " " << model.value;
    }
}

} // namespace
} // namespace proof
