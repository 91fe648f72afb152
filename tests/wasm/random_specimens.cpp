// SPDX-License-Identifier: MIT
// Runs both calculations on random specimens and prints what the window would
// show, one line per specimen: built for WebAssembly and natively from the
// same source, the two outputs must be identical.
//
//   random_specimens <seed> <count>
//
// A line: EditRate | EditAddRate | LabelRateBi | the messages shown | the
// error boxes' texts. The specimens come from our own generator (SplitMix64),
// their texts from integers alone, so both builds see the same fields.
#include "calc/commands.h"
#include "calc/fields.h"
#include "calc/messages.h"
#include "calc/outcome.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // 0 .. bound - 1
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

private:
    std::uint64_t state_;
};

std::string Digits(Random& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random.Below(10));
    return digits;
}

// A number of `whole` integer digits at most and up to `fraction` fraction
// digits, now and then with an exponent, a sign, blanks or a fault.
std::string NumberText(Random& random, int whole, int fraction) {
    const std::uint64_t kind = random.Below(100);
    if (kind == 0) return "";
    if (kind == 1) return "abc";
    if (kind == 2) return "0";
    std::string text;
    if (kind == 3) text += ' ';
    if (kind == 4) text += '-';
    if (kind == 5) text += '+';
    std::string integer = Digits(random, 1 + static_cast<int>(random.Below(static_cast<std::uint64_t>(whole))));
    while (integer.size() > 1 && integer.front() == '0') integer.erase(0, 1);
    text += integer;
    const int fractionDigits = static_cast<int>(random.Below(static_cast<std::uint64_t>(fraction) + 1));
    if (fractionDigits > 0) text += '.' + Digits(random, fractionDigits);
    if (kind == 6) text += "e" + std::to_string(random.Below(5));
    if (kind == 7) text += "E-" + std::to_string(random.Below(5));
    if (kind == 8) text += ' ';
    return text;
}

// Mostly a plain number from `low` up to `high` with up to `fraction`
// fraction digits; one in twenty of NumberText's kinds instead.
std::string Plausible(Random& random, std::uint64_t low, std::uint64_t high, int fraction) {
    if (random.Below(20) == 0) return NumberText(random, 3, fraction);
    std::string text = std::to_string(low + random.Below(high - low));
    const int fractionDigits = static_cast<int>(random.Below(static_cast<std::uint64_t>(fraction) + 1));
    if (fractionDigits > 0) text += '.' + Digits(random, fractionDigits);
    return text;
}

void FillSpecimen(Random& random, calc::FieldTable& fields, const calc::Panel& panel) {
    // Sizes as a lab meets them, most strips narrower than the bore, and
    // weighings that mostly fall; now and then anything.
    fields.SetText(panel.od, Plausible(random, 10, 200, 2));
    fields.SetText(panel.wt, Plausible(random, 1, 5, 2));
    fields.SetText(panel.length, Plausible(random, 10, 100, 2));
    fields.SetText(panel.width, Plausible(random, 1, 20, 2));
    const std::uint64_t whole = 1 + random.Below(99);
    const auto weight = [&](std::uint64_t less) {
        if (random.Below(50) == 0) return NumberText(random, 2, 4);
        const std::uint64_t tenThousandths = whole * 10000 - less;
        std::string digits = std::to_string(tenThousandths % 10000);
        return std::to_string(tenThousandths / 10000) + '.' + std::string(4 - digits.size(), '0') + digits;
    };
    const std::uint64_t loss1 = random.Below(2000);
    const std::uint64_t loss2 = loss1 + random.Below(2000);
    fields.SetText(panel.weight1, weight(0));
    fields.SetText(panel.weight2, weight(loss1));
    fields.SetText(panel.weight3, weight(loss2));
    fields.SetText(panel.time1, Plausible(random, 1, 200, 1));
    fields.SetText(panel.time2, Plausible(random, 1, 200, 1));
}

class Messages final : public calc::MessageReceiver {
public:
    void ShowMessage(std::string_view text) override {
        shown += text;
        shown += '~';
    }

    std::string shown;
};

void Run(std::string& errors, auto&& command) {
    const calc::Ending ending = calc::RunCommand(command);
    if (ending.outcome == calc::Outcome::Failed) errors += calc::ErrorBoxText(ending.message) + '~';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: random_specimens <seed> <count>\n", stderr);
        return 2;
    }
    Random random(std::strtoull(argv[1], nullptr, 10));
    const unsigned long long count = std::strtoull(argv[2], nullptr, 10);
    for (unsigned long long i = 0; i < count; ++i) {
        calc::FieldTexts fields;
        Messages messages;
        calc::StoredRates rates;
        calc::Session session{fields, messages, rates, '.'};
        FillSpecimen(random, fields, calc::kAsDelivered);
        FillSpecimen(random, fields, calc::kSensitized);
        std::string errors;
        Run(errors, [&] { return calc::CalculateAsDelivered(session); });
        Run(errors, [&] { return calc::CalculateSensitized(session); });
        const std::string line = fields.Text(calc::Field::EditRate) + '|' + fields.Text(calc::Field::EditAddRate) +
                                 '|' + fields.Text(calc::Field::LabelRateBi) + '|' + messages.shown + '|' + errors +
                                 '\n';
        if (std::fputs(line.c_str(), stdout) == EOF) return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
