// SPDX-License-Identifier: MIT
// Our arcsine against MPFR's, bit for bit, where arguments are hardest and
// where the area takes them; each stage's error bound against a 1400-bit
// arcsine; arguments built to lie within 2^-50 of a last place of a midpoint,
// which only the precise stage can round; and the coefficient table against
// its generator.
#include "arcsin_table_source.h"
#include "extended_bits.h"
#include "random_values.h"

#include "calc/arcsin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

namespace proof {
namespace {

using calc::detail::ArcSinBits;
using calc::detail::ArcSinEnclosure;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// A random extended value m 2^(e - 63) with m's integer bit set.
ExtendedBits RandomIn(Random& random, int e) { return MakeExtended(random.Chance(50), e, random.Bits() | kIntegerBit); }

// Runs ArcSinBits on every value; reports the first mismatches with MPFR.
void ExpectCorrectlyRounded(const std::vector<ExtendedBits>& values, const std::string& what) {
    int mismatches = 0;
    for (const ExtendedBits x : values) {
        const ExtendedBits mine = ArcSinBits(x), reference = ReferenceArcSin(x);
        if (SameBits(mine, reference)) continue;
        if (++mismatches <= 10) {
            ADD_FAILURE() << what << ": asin " << Describe(x) << " gave " << Describe(mine) << ", MPFR "
                          << Describe(reference);
        }
    }
    std::cout << "[ arcsine  ] " << values.size() << " " << what << ": " << mismatches << " differ from MPFR\n";
}

// Where the method changes: zero, 2^-32 (below it the result is x), 1/2
// (x S(x^2) below, pi/2 - 2 sqrt(z) S(z) above), 1; a step either side.
std::vector<ExtendedBits> MethodBoundaries() {
    return {
        {0, 0}, {0x8000, 0}, {0, 1}, {0, kIntegerBit - 1}, {1, kIntegerBit}, // zeros, subnormals, smallest normal
        MakeExtended(false, -33, ~std::uint64_t{0}), MakeExtended(false, -32, kIntegerBit),
        MakeExtended(false, -32, kIntegerBit + 1), MakeExtended(false, -1, kIntegerBit),
        MakeExtended(false, -2, ~std::uint64_t{0}), MakeExtended(false, -1, kIntegerBit + 1),
        MakeExtended(false, -1, ~std::uint64_t{0}), MakeExtended(false, 0, kIntegerBit),
    };
}

// x = sqrt(k) / 16 rounded: x^2 near k/256.
ExtendedBits RootOverSixteen(unsigned long k) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_sqrt_ui(v, k, MPFR_RNDN);
    mpfr_div_ui(v, v, 16, MPFR_RNDN);
    const ExtendedBits x = ExtendedOf(v);
    mpfr_clear(v);
    return x;
}

// The ends of the table's rows in both formulas, z = x^2 = k/256 and
// z = (1 - x) / 2 = k/256 (exact), a step either side.
std::vector<ExtendedBits> RowEnds() {
    std::vector<ExtendedBits> values;
    for (unsigned long k = 1; k < 64; ++k) {
        const ExtendedBits x = RootOverSixteen(k);
        const ExtendedBits y = MakeExtended(false, -1, 0 - (static_cast<std::uint64_t>(k) << 57));
        values.insert(values.end(), {NextToward(x), x, NextAway(x), NextToward(y), y, NextAway(y)});
    }
    return values;
}

std::vector<ExtendedBits> WithNegatives(std::vector<ExtendedBits> values) {
    const std::size_t positive = values.size();
    for (std::size_t i = 0; i < positive; ++i) {
        values.push_back({static_cast<std::uint16_t>(values[i].signAndExponent ^ 0x8000), values[i].significand});
    }
    return values;
}

std::vector<ExtendedBits> Boundaries() {
    std::vector<ExtendedBits> values = MethodBoundaries();
    const std::vector<ExtendedBits> rowEnds = RowEnds();
    values.insert(values.end(), rowEnds.begin(), rowEnds.end());
    return WithNegatives(values);
}

TEST(ArcSinAgainstMpfr, EveryBoundaryOfTheMethod) { ExpectCorrectlyRounded(Boundaries(), "boundaries"); }

TEST(ArcSinAgainstMpfr, DenseNearOneNearZeroAndInTheSubnormals) {
    Random random(19);
    const int count = Scaled(20000);
    std::vector<ExtendedBits> nearOne, nearZero, subnormal, anywhere;
    for (int i = 0; i < count; ++i) {
        // 1 - |x| = d 2^-64 with d of 1 to 63 bits: z from 2^-65 up.
        const std::uint64_t d = std::max<std::uint64_t>(random.Bits() >> random.Between(1, 63), 1);
        nearOne.push_back(MakeExtended(random.Chance(50), -1, 0 - d));
        nearZero.push_back(RandomIn(random, static_cast<int>(random.Between(-35, -28))));
        subnormal.push_back(MakeExtended(random.Chance(50), 0, random.Bits() >> random.Between(1, 63)));
        anywhere.push_back(RandomIn(random, static_cast<int>(random.Between(-32, -1))));
    }
    ExpectCorrectlyRounded(nearOne, "within 2^-2 of +-1");
    ExpectCorrectlyRounded(nearZero, "around 2^-32");
    ExpectCorrectlyRounded(subnormal, "subnormals");
    ExpectCorrectlyRounded(anywhere, "anywhere in 2^-32 .. 1");
}

// Width / OD as the area forms it, from random floats with Width <= OD: a
// real specimen's (2 digits, 5..200 mm) and any pair of floats alike.
TEST(ArcSinAgainstMpfr, EveryQuotientOfWidthAndDiameter) {
    Random random(20);
    std::vector<ExtendedBits> specimens, floats;
    for (int i = 0; i < Scaled(20000); ++i) {
        const std::int64_t od = random.Between(500, 20000);
        specimens.push_back(ReferenceQuotient(static_cast<float>(random.Between(0, od)) / 100.0f,
                                              static_cast<float>(od) / 100.0f));
        const auto a = std::bit_cast<float>(static_cast<std::uint32_t>(random.Between(1, 0x7f7fffff)));
        const auto b = std::bit_cast<float>(static_cast<std::uint32_t>(random.Between(1, 0x7f7fffff)));
        floats.push_back(ReferenceQuotient(std::min(a, b), std::max(a, b)));
    }
    ExpectCorrectlyRounded(specimens, "Width / OD of specimens");
    ExpectCorrectlyRounded(floats, "quotients of any two floats");
}

// |asin x| less a stage's value, in units of its error bound; the arcsine
// to 256 bits beyond the stage's own.
double ErrorInBounds(ExtendedBits x, const ArcSinEnclosure& e) {
    const auto bits = static_cast<mpfr_prec_t>(64 * e.words.size() + 256);
    mpfr_t truth, value;
    mpfr_inits2(bits, truth, value, static_cast<mpfr_ptr>(nullptr));
    SetExtended(truth, {static_cast<std::uint16_t>(x.signAndExponent & 0x7fff), x.significand});
    mpfr_asin(truth, truth, MPFR_RNDN);
    mpfr_set_zero(value, 1);
    for (const std::uint64_t word : e.words) {
        mpfr_mul_2ui(value, value, 64, MPFR_RNDN);
        mpfr_add_ui(value, value, word, MPFR_RNDN); // unsigned long has 64 bits where MPFR runs
    }
    mpfr_mul_2si(value, value, e.exponent, MPFR_RNDN);
    mpfr_sub(truth, truth, value, MPFR_RNDN);
    mpfr_mul_2si(truth, truth, -e.exponent, MPFR_RNDN);
    const double units = mpfr_get_d(truth, MPFR_RNDN) / static_cast<double>(e.error);
    mpfr_clears(truth, value, static_cast<mpfr_ptr>(nullptr));
    return units;
}

// Arguments where a stage's error is largest: the ends of the table's rows
// (u near 1, where the omitted terms peak; the precise stage has no table),
// the method's boundaries, near 1/2 and 1, near 2^-32, and anywhere.
std::vector<ExtendedBits> StageSample(int count, bool rowEnds) {
    Random random(21);
    std::vector<ExtendedBits> values = rowEnds ? Boundaries() : WithNegatives(MethodBoundaries());
    for (int i = 0; i < count; ++i) {
        values.push_back(RandomIn(random, static_cast<int>(random.Between(-32, -1))));
        if (!rowEnds) continue;
        // just below a row's upper end, in z = (1 - x) / 2 and in z = x^2
        const auto k = static_cast<std::uint64_t>(random.Between(1, 64));
        values.push_back(MakeExtended(false, -1, 0 - (k << 57) + (random.Bits() >> random.Between(8, 63))));
        ExtendedBits x = RootOverSixteen(k);
        x.significand -= random.Bits() >> random.Between(8, 63);
        if (x.significand & kIntegerBit) values.push_back(x);
    }
    values.erase(std::remove_if(values.begin(), values.end(),
                                [](ExtendedBits x) { return (x.signAndExponent & 0x7fff) < 16383 - 32; }),
                 values.end());
    return values;
}

// Each stage's result lies within its stated error of the true arcsine.
void ExpectWithinBound(const std::vector<ExtendedBits>& values, const std::string& stage,
                       const std::function<ArcSinEnclosure(ExtendedBits)>& enclose) {
    double worst = 0;
    int beyond = 0;
    for (const ExtendedBits x : values) {
        const double units = ErrorInBounds(x, enclose(x));
        worst = std::max(worst, std::abs(units));
        if (std::abs(units) <= 1) continue;
        if (++beyond <= 10) ADD_FAILURE() << stage << " at " << Describe(x) << ": " << units << " times its bound";
    }
    std::cout << "[ arcsine  ] " << stage << " on " << values.size() << " arguments: the worst error is " << worst
              << " of its bound\n";
}

TEST(ArcSinStages, FastStageWithinItsBound) {
    ExpectWithinBound(StageSample(Scaled(10000), true), "fast stage", calc::detail::ArcSinFastEnclosure);
}

TEST(ArcSinStages, PreciseStageWithinItsBoundOnEveryWidth) {
    const std::vector<ExtendedBits> values = StageSample(Scaled(300), false);
    for (const int words : {2, 3, 6, 12, 16}) {
        ExpectWithinBound(values, "precise stage on " + std::to_string(words) + " words",
                          [words](ExtendedBits x) { return calc::detail::ArcSinPreciseEnclosure(x, words); });
    }
}

// The precise stage rounds on its own as ArcSinBits does through the fast one.
TEST(ArcSinStages, PreciseStageRoundsCorrectly) {
    int undecided = 0;
    const std::vector<ExtendedBits> values = StageSample(Scaled(1000), false);
    for (const ExtendedBits x : values) {
        const auto precise = calc::detail::ArcSinPrecise(x, 3);
        if (!precise) {
            ++undecided;
            continue;
        }
        EXPECT_TRUE(SameBits(*precise, ReferenceArcSin(x))) << Describe(x);
    }
    EXPECT_EQ(undecided, 0);
}

// Arguments m 2^(e - 63) near 2^-32 whose arcsine lies within 2^-50 of a last
// place of a midpoint: asin x = x + x^3/6 + 3 x^5/40 + ..., and where
// x^3/6 crosses a half of x's last place, m is chosen next to the crossing.
// x^5 is then what decides the rounding, 2^-65 of a last place.
struct HardCase {
    ExtendedBits x;
    bool x3Alone; // the rounding of x + x^3/6 alone is right
};

std::vector<HardCase> HardCasesNearTwoToTheMinus32() {
    std::vector<HardCase> cases;
    mpfr_t root, value, low, truth, naive;
    mpfr_inits2(400, root, value, low, truth, naive, static_cast<mpfr_ptr>(nullptr));
    for (const int e : {-32, -31, -30}) {
        // In units of x's last place 2^(e-63), x^3/6 = m^3 2^(2e-126) / 6.
        for (unsigned long half = 1; half < 32; half += 2) {
            // m^3 = 6 (half / 2) 2^(126 - 2e)
            mpfr_set_ui(root, 3 * half, MPFR_RNDN);
            mpfr_mul_2si(root, root, 126 - 2 * e, MPFR_RNDN);
            mpfr_cbrt(root, root, MPFR_RNDN);
            if (mpfr_cmp_d(root, 0x1p63) < 0 || mpfr_cmp_d(root, 0x1p64) >= 0) continue;
            const std::uint64_t centre = mpfr_get_uj(root, MPFR_RNDD);
            for (std::uint64_t m = centre - 2; m <= centre + 3; ++m) {
                const ExtendedBits x = MakeExtended(false, e, m);
                SetExtended(value, x);
                mpfr_asin(truth, value, MPFR_RNDN);
                // The distance to the midpoint below or above, in last places.
                mpfr_mul_2si(truth, truth, 63 - e, MPFR_RNDN);
                mpfr_floor(low, truth);
                mpfr_sub(low, truth, low, MPFR_RNDN);
                mpfr_sub_d(low, low, 0.5, MPFR_RNDN);
                if (mpfr_cmp_d(low, 0x1p-50) >= 0 || mpfr_cmp_d(low, -0x1p-50) <= 0) continue;
                // x + x^3/6 rounded at 64 bits
                mpfr_pow_ui(naive, value, 3, MPFR_RNDN);
                mpfr_div_ui(naive, naive, 6, MPFR_RNDN);
                mpfr_add(naive, naive, value, MPFR_RNDN);
                mpfr_prec_round(naive, 64, MPFR_RNDN);
                cases.push_back({x, SameBits(ExtendedOf(naive), ReferenceArcSin(x))});
            }
        }
    }
    mpfr_clears(root, value, low, truth, naive, static_cast<mpfr_ptr>(nullptr));
    return cases;
}

TEST(ArcSinStages, HardCasesFallToThePreciseStage) {
    const std::vector<HardCase> cases = HardCasesNearTwoToTheMinus32();
    ASSERT_GE(cases.size(), 10U);
    // The fixture is hard: for some, the x^5 term turns the rounding.
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [](const HardCase& c) { return !c.x3Alone; }));
    for (const HardCase& c : cases) {
        for (const bool negative : {false, true}) {
            ExtendedBits x = c.x;
            if (negative) x.signAndExponent |= 0x8000;
            SCOPED_TRACE(Describe(x));
            EXPECT_FALSE(calc::detail::ArcSinFast(x).has_value());
            EXPECT_FALSE(calc::detail::ArcSinPrecise(x, 2).has_value()); // 128 bits: not enough
            const auto precise = calc::detail::ArcSinPrecise(x, 3);
            ASSERT_TRUE(precise.has_value());
            EXPECT_TRUE(SameBits(*precise, ReferenceArcSin(x)));
            EXPECT_TRUE(SameBits(ArcSinBits(x), ReferenceArcSin(x)));
        }
    }
    std::cout << "[ arcsine  ] " << cases.size() << " hard cases near 2^-32, each with its negative\n";
}

// What ArcSinBits gives outside the domain: the x87's default NaN.
TEST(ArcSinStages, NoArcSinBeyondOne) {
    const ExtendedBits nan{0xffff, 0xc000000000000000};
    const ExtendedBits cases[] = {
        MakeExtended(false, 0, kIntegerBit + 1), MakeExtended(true, 0, kIntegerBit + 1), MakeExtended(false, 1, kIntegerBit),
        {0x7fff, kIntegerBit},  // infinity
        {0x7fff, 0xc000000000000000}, {0xffff, 0xc000000000000000}, // NaNs
        {0x3ffe, 0x4000000000000000}, // an unnormal: no integer bit
    };
    for (const ExtendedBits x : cases) {
        EXPECT_FALSE(calc::detail::WithinArcSinDomain(x) && (x.significand & kIntegerBit)) << Describe(x);
        EXPECT_TRUE(SameBits(ArcSinBits(x), nan)) << Describe(x);
    }
}

TEST(ArcSinTable, IsTheGeneratorsOutput) {
    std::ifstream file(GBT4334_SOURCE_DIR "/calc/arcsin_table.h", std::ios::binary);
    ASSERT_TRUE(file) << "calc/arcsin_table.h not found";
    std::ostringstream committed;
    committed << file.rdbuf();
    EXPECT_TRUE(committed.str() == ArcSinTableSource())
        << "calc/arcsin_table.h differs from the generator's output: regenerate it (see its first lines)";
}

} // namespace
} // namespace proof
