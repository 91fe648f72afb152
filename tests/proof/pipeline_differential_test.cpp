// SPDX-License-Identifier: MIT
// The whole calculation on both extended types: random specimens, realistic
// and hostile, through both commands and through the area, the rates and the
// reader one by one, on the build's core and on the copy built on the other
// type. Every area, rate, text, message and error must be the same.
#include "random_values.h"

#include "tests/proof/twin/core_twin.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <set>
#include <sstream>

#ifndef PROOF_CASE_SHARE
#define PROOF_CASE_SHARE 1
#endif

namespace proof {
namespace {

// A field's text: mostly what a technician types, now and then a value at the
// edge of the float range, a zero, a negative value, an exponent, nothing, or
// something that is not a number.
std::string FieldText(Random& random, std::int64_t typical, int decimals) {
    switch (random.Between(0, 39)) {
    case 0: return "0";
    case 1: return "";
    // A character inserted, not a literal put before a temporary string: GCC 12
    // at -O3 warns falsely about that (-Wrestrict, GCC bug 105329).
    case 2: return Fixed(typical, decimals).insert(0, 1, '-');
    case 3: return random.Digits(static_cast<std::size_t>(random.Between(1, 3))) + "E" +
                   std::to_string(random.Between(-50, 45));
    case 4: return "3.4028235E38";
    case 5: return "1E-45";
    case 6: return random.Digits(static_cast<std::size_t>(random.Between(30, 45))).insert(0, 1, '1');
    case 7: return "x";
    default: return Fixed(typical, decimals);
    }
}

std::array<std::string, 9> RandomSpecimen(Random& random) {
    const std::int64_t od = random.Between(500, 20000); // hundredths of a millimetre
    const std::int64_t wt = random.Between(10, od / 4);
    const std::int64_t bore = od - 2 * wt;
    const std::int64_t width = random.Chance(10) ? bore : random.Chance(3) ? 0 : random.Between(1, bore + 10);
    const std::int64_t weight1 = random.Between(50000, 2000000); // ten-thousandths of a gram
    const auto loss = [&] { return random.Chance(5) ? -random.Between(0, 500) : random.Between(0, 5000); };
    const std::int64_t weight2 = weight1 - loss();
    const std::int64_t weight3 = weight2 - loss();
    const bool hostile = random.Chance(20);
    const auto text = [&](std::int64_t typical, int decimals) {
        return hostile ? FieldText(random, typical, decimals) : Fixed(typical, decimals);
    };
    return {text(od, 2), text(wt, 2), text(random.Between(50, 1000), 1), text(width, 2), text(weight1, 4),
            text(weight2, 4), text(weight3, 4), text(random.Between(1, 504), 0), text(random.Between(5, 5040), 1)};
}

std::string Describe(const twin::Specimens& s) {
    std::ostringstream out;
    out << "separator '" << s.separator << "':";
    for (const auto& t : s.asDelivered) out << " '" << t << "'";
    out << " /";
    for (const auto& t : s.sensitized) out << " '" << t << "'";
    return out.str();
}

// A finite float of random bits (the reader gives nothing else), mostly
// positive, now and then tiny or huge.
float RandomFloat(Random& random) {
    auto bits = static_cast<std::uint32_t>(random.Bits());
    if ((bits & 0x7f800000u) == 0x7f800000u) bits ^= 0x00800000u;
    switch (random.Between(0, 3)) {
    case 0: return std::bit_cast<float>(bits);
    case 1: return std::bit_cast<float>(bits & 0x7fffffffu);
    default: return std::bit_cast<float>((bits & 0x007fffffu) | static_cast<std::uint32_t>(random.Between(100, 160)) << 23);
    }
}

TEST(PipelineDifferential, RandomSpecimensGiveTheSameResultsOnBothTypes) {
    const auto start = std::chrono::steady_clock::now();
    Random random(20261220);
    const int cases = Scaled(100000 / PROOF_CASE_SHARE);
    int differences = 0;
    std::set<std::string> endings; // "outcome failure" of every command seen
    for (int i = 0; i < cases && differences < 10; ++i) {
        twin::Specimens s{RandomSpecimen(random), RandomSpecimen(random), random.Chance(30) ? ',' : '.'};
        if (s.separator == ',') {
            for (auto* texts : {&s.asDelivered, &s.sensitized}) {
                for (auto& t : *texts) {
                    for (char& c : t) {
                        if (c == '.') c = ',';
                    }
                }
            }
        }
        const twin::Run own = twin::kOwnCore.run(s);
        const twin::Run other = twin::kOtherCore.run(s);
        for (const auto& ending : own.endings) endings.insert(ending.substr(0, ending.find(' ', 2)));
        PrintProgress("specimens", i + 1, 500000, differences,
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!(own == other)) {
            ++differences;
            ADD_FAILURE() << "the two types differ on " << Describe(s) << ": '" << own.rate << "' '" << own.addRate
                          << "' '" << own.ratio << "' / '" << other.rate << "' '" << other.addRate << "' '"
                          << other.ratio << "'";
        }
    }
    std::printf("%d specimens through both commands on both types, %d differences, %.1f s\n", cases, differences,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The specimens reach every way a command ends: completed, refused after a
    // message, and failed with a text that is no number, a division by zero
    // and an overflow.
    for (const char* ending : {"0 0", "1 0", "2 1", "2 2", "2 4"}) {
        EXPECT_TRUE(endings.count(ending)) << "no command ended as '" << ending << "'";
    }
}

TEST(PipelineDifferential, RandomValuesGiveTheSameStepsOnBothTypes) {
    const auto start = std::chrono::steady_clock::now();
    Random random(20261221);
    const int cases = Scaled(100000 / PROOF_CASE_SHARE);
    int differences = 0;
    const auto& own = twin::kOwnCore;
    const auto& other = twin::kOtherCore;
    const auto check = [&](const auto& a, const auto& b, const std::string& what) {
        if (a == b || ++differences > 10) return;
        ADD_FAILURE() << what << ": the two types differ";
    };
    for (int i = 0; i < cases; ++i) {
        const float od = RandomFloat(random), wt = RandomFloat(random), length = RandomFloat(random),
                    width = RandomFloat(random);
        const auto name = [](float x) { return std::to_string(std::bit_cast<std::uint32_t>(x)); };
        check(own.specimenArea(od, wt, length, width), other.specimenArea(od, wt, length, width),
              "SpecimenArea " + name(od) + " " + name(wt) + " " + name(length) + " " + name(width));
        const float earlier = RandomFloat(random), later = RandomFloat(random), area = RandomFloat(random),
                    period = RandomFloat(random);
        check(own.corrosionRate(earlier, later, area, period), other.corrosionRate(earlier, later, area, period),
              "CorrosionRate " + name(earlier) + " " + name(later) + " " + name(area) + " " + name(period));
        std::string text = random.Digits(static_cast<std::size_t>(random.Between(1, 25))) + "." +
                           random.Digits(static_cast<std::size_t>(random.Between(0, 25)));
        if (random.Chance(50)) {
            // Appended piece by piece (GCC bug 105329, as above).
            text += 'E';
            text += std::to_string(random.Between(-4960, 4960));
        }
        check(own.fieldValue(text, '.'), other.fieldValue(text, '.'), "FieldValue '" + text + "'");
        PrintProgress("areas, rates and field texts", i + 1, 500000, differences,
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%d areas, rates and field texts on both types, %d differences, %.1f s\n", cases, differences,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_EQ(differences, 0);
}

} // namespace
} // namespace proof
