// SPDX-License-Identifier: MIT
// The area, the rates, their texts and the two commands against MPFR playing
// every step, on many thousand realistic specimens (typed as a technician
// types them) and on hostile values that raise each error.
#include "model.h"
#include "random_values.h"

#include "calc/arithmetic.h"
#include "calc/commands.h"
#include "calc/messages.h"
#include "calc/reader.h"
#include "calc/specimen.h"
#include "calc/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <vector>

namespace proof {
namespace {

// The nine texts of one panel, in the order the command reads them.
struct SpecimenTexts {
    std::array<std::string, 9> texts; // OD WT Long Width Weight1 Weight2 Weight3 Time1 Time2

    std::string Describe() const {
        static constexpr std::array<const char*, 9> kNames{"OD",      "WT",      "Long",  "Width", "Weight1",
                                                           "Weight2", "Weight3", "Time1", "Time2"};
        std::ostringstream out;
        for (std::size_t i = 0; i < texts.size(); ++i) out << kNames[i] << "='" << texts[i] << "' ";
        return out.str();
    }
};

// A strip specimen as a laboratory measures it: OD 5..200 mm, WT 0.1..OD/4,
// Long 5..100, Width up to the bore (now and then exactly the bore), weighings
// of 5..200 g to 0.1 mg losing (or now and then gaining) up to half a gram,
// periods of whole or half hours up to three weeks.
SpecimenTexts RealisticSpecimen(Random& random) {
    const std::int64_t od = random.Between(500, 20000); // hundredths
    const std::int64_t wt = random.Between(10, od / 4);
    const std::int64_t length = random.Between(50, 1000); // tenths
    const std::int64_t bore = od - 2 * wt;
    std::int64_t width = random.Between(1, bore);
    if (random.Chance(10)) width = bore;
    if (random.Chance(2)) width = 0;
    const std::int64_t weight1 = random.Between(50000, 2000000); // ten-thousandths
    const auto loss = [&] { return random.Chance(5) ? -random.Between(0, 500) : random.Between(0, 5000); };
    const std::int64_t weight2 = weight1 - loss();
    const std::int64_t weight3 = weight2 - loss();
    const auto period = [&] {
        return random.Chance(70) ? Fixed(random.Between(1, 504), 0) : Fixed(random.Between(5, 5040), 1);
    };
    return {{Fixed(od, 2), Fixed(wt, 2), Fixed(length, 1), Fixed(width, 2), Fixed(weight1, 4), Fixed(weight2, 4),
             Fixed(weight3, 4), period(), period()}};
}

// The core's area against the model's, its arcsines correctly rounded too.
// Returns "" or what went wrong.
std::string CheckArea(float od, float wt, float length, float width, Outcome<float>& area) {
    area = CoreOutcome([&] { return calc::SpecimenArea(od, wt, length, width); });
    const auto model = ModelSpecimenArea(od, wt, length, width);
    if (area == model) return "";
    return "SpecimenArea(" + Hex(od) + ", " + Hex(wt) + ", " + Hex(length) + ", " + Hex(width) + "): core " +
           FaultName(area.fault) + " " + Hex(area.value) + ", model " + FaultName(model.fault) + " " +
           Hex(model.value);
}

std::string CheckRate(float earlier, float later, float area, float period, Outcome<float>& rate) {
    rate = CoreOutcome([&] { return calc::CorrosionRate(earlier, later, area, period); });
    const auto model = ModelCorrosionRate(earlier, later, area, period);
    if (rate == model) return "";
    return "CorrosionRate(" + Hex(earlier) + ", " + Hex(later) + ", " + Hex(area) + ", " + Hex(period) +
           "): core " + FaultName(rate.fault) + " " + Hex(rate.value) + ", model " + FaultName(model.fault) + " " +
           Hex(model.value);
}

// Stops a randomised test after a handful of reported failures.
class Failures {
public:
    bool Report(const std::string& what) {
        if (what.empty()) return false;
        ADD_FAILURE() << what;
        return ++count_ >= 20;
    }
    bool Enough() const { return count_ >= 20; }

private:
    int count_ = 0;
};

struct PanelResult {
    Outcome<float> rate1, rate2;
    std::string text; // the model's EditRate text, when both rates exist
    bool refused = false;
};

// One panel through the model step by step, checking each core operation on
// the way. Returns what the command must leave behind.
PanelResult CheckPanel(const SpecimenTexts& s, char separator, Failures& failures) {
    PanelResult result;
    std::array<float, 9> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string text = s.texts[i];
        for (char& c : text) {
            if (c == '.') c = separator;
        }
        const auto core = CoreOutcome([&] { return calc::FieldValue(text, separator); });
        const auto model = ModelFieldValue(text, separator);
        if (!(core == model) || core.fault != Fault::None) {
            failures.Report("FieldValue('" + text + "'): core " + FaultName(core.fault) + " " + Hex(core.value) +
                            ", model " + FaultName(model.fault) + " " + Hex(model.value) + " in " + s.Describe());
        }
        values[i] = model.value;
    }
    const auto [od, wt, length, width, weight1, weight2, weight3, time1, time2] = values;
    const bool fits = calc::WidthFitsBore(od, wt, width);
    if (fits != ModelWidthFitsBore(od, wt, width)) failures.Report("WidthFitsBore differs for " + s.Describe());
    if (!fits) {
        result.refused = true;
        return result;
    }
    Outcome<float> area;
    const std::string areaProblem = CheckArea(od, wt, length, width, area);
    if (!areaProblem.empty()) {
        failures.Report(areaProblem + " in " + s.Describe());
        return result;
    }
    failures.Report(CheckRate(weight1, weight2, area.value, time1, result.rate1));
    failures.Report(CheckRate(weight2, weight3, area.value, time2, result.rate2));
    if (result.rate1.fault != Fault::None || result.rate2.fault != Fault::None) return result;

    const auto text1 = ModelRateText(result.rate1.value, separator);
    const auto text2 = ModelRateText(result.rate2.value, separator);
    for (const auto& [rate, model] : {std::pair{result.rate1.value, text1}, std::pair{result.rate2.value, text2}}) {
        const auto core = CoreOutcome([&] { return calc::RateText(rate, separator); });
        if (!(core == model)) {
            failures.Report("RateText(" + Hex(rate) + "): core '" + core.value + "', model '" + model.value + "'");
        }
    }
    result.text = text1.value + "/" + text2.value;
    return result;
}

class NoMessages final : public calc::MessageReceiver {
public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

void Fill(calc::FieldTexts& fields, const calc::Panel& panel, const SpecimenTexts& s, char separator) {
    const auto inputs = panel.Inputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::string text = s.texts[i];
        for (char& c : text) {
            if (c == '.') c = separator;
        }
        fields.SetText(inputs[i], text);
    }
}

// Pairs of realistic specimens, the first as delivered and the second
// sensitized, each step checked against the model, then both commands run
// on the same texts: the result fields and the ratio must be the model's.
TEST(SpecimenAgainstMpfr, RealisticSpecimensAgreeBitForBit) {
    Random random;
    Failures failures;
    const int pairs = Scaled(50000);
    for (int i = 0; i < pairs && !failures.Enough(); ++i) {
        const char separator = (i % 4 == 3) ? ',' : '.';
        const SpecimenTexts asDelivered = RealisticSpecimen(random);
        const SpecimenTexts sensitized = RealisticSpecimen(random);
        const PanelResult a = CheckPanel(asDelivered, separator, failures);
        const PanelResult b = CheckPanel(sensitized, separator, failures);

        calc::FieldTexts fields;
        NoMessages messages;
        calc::StoredRates rates;
        calc::Session session{fields, messages, rates, separator, nullptr};
        Fill(fields, calc::kAsDelivered, asDelivered, separator);
        Fill(fields, calc::kSensitized, sensitized, separator);

        const auto ran = CoreOutcome([&] { return calc::CalculateAsDelivered(session); });
        if (a.refused) {
            if (ran.value != calc::Outcome::Refused) failures.Report("not refused: " + asDelivered.Describe());
            continue;
        }
        if (a.text.empty()) continue; // a rate failed: checked above
        if (fields.Text(calc::Field::EditRate) != a.text) {
            failures.Report("EditRate '" + fields.Text(calc::Field::EditRate) + "', model '" + a.text + "' for " +
                            asDelivered.Describe());
        }
        const auto ranSensitized = CoreOutcome([&] { return calc::CalculateSensitized(session); });
        if (b.refused || b.text.empty()) continue;
        if (fields.Text(calc::Field::EditAddRate) != b.text) {
            failures.Report("EditAddRate '" + fields.Text(calc::Field::EditAddRate) + "', model '" + b.text +
                            "' for " + sensitized.Describe());
        }
        // The ratio of the summed rates, at the extended precision.
        const long double sum = Add(a.rate1.value, a.rate2.value);
        const long double addSum = Add(b.rate1.value, b.rate2.value);
        Outcome<std::string> ratio;
        if (sum == 0) {
            ratio.fault = addSum == 0 ? Fault::InvalidOp : Fault::ZeroDivide;
        } else {
            ratio = ModelRateText(Div(addSum, sum), separator);
        }
        const Outcome<std::string> shown{ranSensitized.fault, ranSensitized.fault == Fault::None
                                                                  ? fields.Text(calc::Field::LabelRateBi)
                                                                  : std::string()};
        if (!(shown == ratio)) {
            failures.Report("LabelRateBi '" + shown.value + "' (" + FaultName(shown.fault) + "), model '" +
                            ratio.value + "' (" + FaultName(ratio.fault) + ") for " + asDelivered.Describe() +
                            " and " + sensitized.Describe());
        }
        EXPECT_TRUE(messages.shown.empty());
    }
    std::cout << "[ proof    ] " << 2 * pairs << " specimens\n";
}

// A float of any magnitude and sign, zero and subnormals included.
float HostileFloat(Random& random) {
    switch (random.Between(0, 9)) {
    case 0: return 0.0f;
    case 1: return random.Chance(50) ? -0.0f : 0x1p-149f * static_cast<float>(random.Between(1, 1 << 20));
    case 2: return 3.40282347e38f * (random.Chance(50) ? 1.0f : -1.0f);
    default: {
        // Sign, then a significand and a power of two anywhere in the range.
        const float significand = 1.0f + static_cast<float>(random.Between(0, (1 << 23) - 1)) * 0x1p-23f;
        const float value = std::ldexp(significand, static_cast<int>(random.Between(-126, 127)));
        return random.Chance(30) ? -value : value;
    }
    }
}

// Any four dimensions and any four rate inputs: every error the area and the
// rate can raise, at the step that raises it, and every value bit for bit.
TEST(SpecimenAgainstMpfr, HostileValuesAgreeOnValuesAndErrors) {
    Random random(7);
    Failures failures;
    std::array<int, 5> faults{};
    const int cases = Scaled(20000);
    for (int i = 0; i < cases && !failures.Enough(); ++i) {
        float od = HostileFloat(random), wt = HostileFloat(random), length = HostileFloat(random);
        float width = HostileFloat(random);
        // Half of them in the neighbourhood of a real specimen's shape.
        if (random.Chance(50)) {
            wt = od * (static_cast<float>(random.Between(0, 60)) / 100.0f);
            width = (od - 2 * wt) * (static_cast<float>(random.Between(-120, 120)) / 100.0f);
            if (!std::isfinite(wt) || !std::isfinite(width)) continue; // no infinity is ever read
        }
        Outcome<float> area;
        failures.Report(CheckArea(od, wt, length, width, area));
        ++faults[static_cast<std::size_t>(area.fault)];

        Outcome<float> rate;
        const float earlier = HostileFloat(random);
        const float later = random.Chance(20) ? earlier : HostileFloat(random);
        const float rateArea = random.Chance(50) ? area.value : HostileFloat(random);
        failures.Report(CheckRate(earlier, later, rateArea, HostileFloat(random), rate));
        ++faults[static_cast<std::size_t>(rate.fault)];
    }
    // The draw reaches every error the arithmetic has.
    EXPECT_GT(faults[static_cast<std::size_t>(Fault::ZeroDivide)], 0);
    EXPECT_GT(faults[static_cast<std::size_t>(Fault::InvalidOp)], 0);
    EXPECT_GT(faults[static_cast<std::size_t>(Fault::Overflow)], 0);
    std::cout << "[ proof    ] " << cases << " hostile cases: " << faults[static_cast<std::size_t>(Fault::ZeroDivide)] << " EZeroDivide, " << faults[static_cast<std::size_t>(Fault::InvalidOp)]
              << " EInvalidOp, " << faults[static_cast<std::size_t>(Fault::Overflow)] << " EOverflow\n";
}

// ArcSin is correctly rounded: no unit in the last place from the true
// arcsine rounded to nearest.
constexpr long double kArcSinTolerance = 0; // units in the last place

// Checks ArcSin on each value against the correctly rounded arcsine; prints
// the worst distance from the true one (at most half a unit).
void ExpectArcSinAccurate(const std::vector<long double>& values, const char* where) {
    Failures failures;
    long double worst = 0;
    int beyond = 0;
    for (const long double x : values) {
        const auto core = CoreOutcome([&] { return calc::ArcSin(calc::FromX87(x)); });
        const auto rounded = ModelArcSin(x);
        const long double ulps = UlpsFromArcSin(x, core.value);
        worst = std::max(worst, std::fabs(ulps));
        const long double fromRounded = ulps - UlpsFromArcSin(x, rounded.value);
        if (core.fault == Fault::None && std::fabs(fromRounded) <= kArcSinTolerance && core == rounded) continue;
        ++beyond;
        if (!failures.Enough()) {
            failures.Report("ArcSin(" + Hex(x) + "): core " + Hex(core.value) + ", correctly rounded " +
                            Hex(rounded.value) + ": " + std::to_string(static_cast<double>(fromRounded)) +
                            " units in the last place off");
        }
    }
    std::cout << "[ proof    ] " << values.size() << " arcsines " << where << ": " << beyond
              << " not correctly rounded, the worst " << static_cast<double>(worst)
              << " units from the true arcsine\n";
}

// A random extended value in 0.5 .. 1, with a random sign.
long double RandomHalfToOne(Random& random) {
    const long double x = std::ldexp(static_cast<long double>(random.Bits() | (1ULL << 63)), -64);
    return random.Chance(50) ? -x : x;
}

TEST(SpecimenAgainstMpfr, ArcSinCorrectlyRoundedAwayFromOne) {
    Random random(11);
    std::vector<long double> values{0, -0.0L, 0.5L, -0.5L, 1e-30L};
    for (int i = 0; i < Scaled(20000); ++i) {
        const long double x = RandomHalfToOne(random);
        // |x| up to 1 - 2^-8, and small values down to 2^-200
        values.push_back(i % 2 ? x * (1 - 0x1p-8L) : std::ldexp(x, -static_cast<int>(random.Between(1, 200))));
    }
    ExpectArcSinAccurate(values, "away from 1");
    for (const long double x : {std::nextafter(1.0L, 2.0L), -1.5L, 2.0L}) {
        EXPECT_EQ(CoreOutcome([&] { return calc::ArcSin(calc::FromX87(x)); }).fault, Fault::InvalidOp) << Hex(x);
    }
}

// Close to 1, 1 - x*x at the extended precision keeps little more than the
// rounding error of x*x; an arcsine formed from it strays by many units. A
// width just inside the bore puts the inner face's arcsine here.
TEST(SpecimenAgainstMpfr, ArcSinCorrectlyRoundedNearOne) {
    // Width 20.99 in a bore of 21; then 1 - |x| from 2^-8 down to 2^-63.
    std::vector<long double> values{20.99L / 21, 0.999999L, 1 - 0x1.23456789abcdefp-30L, 1, -1};
    Random random(12);
    for (int i = 0; i < Scaled(20000); ++i) {
        const long double x = RandomHalfToOne(random);
        values.push_back(std::copysign(1 - std::ldexp(std::fabs(x), -static_cast<int>(random.Between(8, 63))), x));
    }
    ExpectArcSinAccurate(values, "near 1");
}

} // namespace
} // namespace proof
