// SPDX-License-Identifier: MIT
// The user guides' table of messages against the program's own texts: every
// message and error box the calculation can show, made by running the
// commands as the window runs them, stands in both guides as the first cell
// of a table row, exactly as the box shows it.
#include "calc/commands.h"
#include "calc/fields.h"
#include "calc/messages.h"
#include "calc/outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The first cell of every table row of a Markdown file.
std::set<std::string> FirstCells(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::set<std::string> cells;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("| ")) continue;
        const std::size_t end = line.find(" |", 1);
        if (end != std::string::npos) cells.insert(line.substr(2, end - 2));
    }
    return cells;
}

class Receiver final : public calc::MessageReceiver {
public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

using Inputs = std::array<std::string_view, 9>;

struct Case {
    const char* why;
    Inputs asDelivered;
    Inputs sensitized;     // calculated after the as-delivered specimen when given
    calc::Failure failure; // None: a message is shown
};

constexpr Inputs kGood{"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};
constexpr Inputs kNoLoss{"25", "2", "30", "10", "10.4", "10.4", "10.4", "2", "2"};
constexpr Inputs kNone{};

// One case for every message and every kind of error the calculation raises.
const Case kCases[] = {
    {"an empty field", {"25", "2", "30", "", "10.5", "10.45", "10.4", "2", "2"}, kNone, calc::Failure::None},
    {"wider than the bore", {"20", "2", "30", "17", "10.5", "10.45", "10.4", "2", "2"}, kNone, calc::Failure::None},
    {"a decimal comma", {"25", "2", "30", "10", "1,5", "10.45", "10.4", "2", "2"}, kNone, calc::Failure::ConvertError},
    {"a period of 0", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "0", "2"}, kNone, calc::Failure::ZeroDivide},
    {"no loss over a period of 0", {"25", "2", "30", "10", "10.4", "10.4", "10.4", "0", "2"}, kNone, calc::Failure::InvalidOp},
    {"beyond single precision", {"25", "2", "30", "10", "1E39", "10.45", "10.4", "2", "2"}, kNone, calc::Failure::Overflow},
    {"a ratio over no loss", kNoLoss, kGood, calc::Failure::ZeroDivide},
    {"a ratio of no loss over no loss", kNoLoss, kNoLoss, calc::Failure::InvalidOp},
};

// What the boxes show for each case: the message, or the error box's text.
std::vector<std::string> BoxTexts(const Case& c) {
    calc::FieldTexts fields;
    Receiver receiver;
    calc::StoredRates rates;
    calc::Session session{fields, receiver, rates};
    std::vector<std::string> texts;
    const auto run = [&](const calc::Panel& panel, const Inputs& inputs, bool sensitized) {
        for (std::size_t i = 0; i < inputs.size(); ++i) fields.SetText(panel.Inputs()[i], inputs[i]);
        const calc::Ending ending = calc::RunCommand([&] {
            return sensitized ? calc::CalculateSensitized(session) : calc::CalculateAsDelivered(session);
        });
        if (ending.outcome == calc::Outcome::Failed) {
            EXPECT_EQ(ending.failure, c.failure) << ending.message;
            texts.push_back(ending.BoxText());
        }
        return ending.outcome == calc::Outcome::Completed;
    };
    if (run(calc::kAsDelivered, c.asDelivered, false) && !c.sensitized[0].empty()) {
        run(calc::kSensitized, c.sensitized, true);
    }
    texts.insert(texts.end(), receiver.shown.begin(), receiver.shown.end());
    return texts;
}

TEST(UserGuides, ListEveryMessageAndErrorExactly) {
    std::set<calc::Failure> failures;
    std::set<std::string> texts;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::vector<std::string> shown = BoxTexts(c);
        ASSERT_EQ(shown.size(), 1u) << "one box for each case";
        texts.insert(shown.front());
        failures.insert(c.failure);
    }
    // Every kind of error the calculation raises, and the two messages.
    for (calc::Failure f = calc::Failure::ConvertError; f < calc::Failure::CalcError;
         f = static_cast<calc::Failure>(static_cast<int>(f) + 1)) {
        EXPECT_TRUE(failures.contains(f)) << "no case for failure " << static_cast<int>(f);
    }
    EXPECT_TRUE(texts.contains(std::string(calc::kEmptyFieldMessage)));
    EXPECT_TRUE(texts.contains(std::string(calc::kWidthMessage)));

    for (const char* guide : {GBT4334_GUIDE_ZH, GBT4334_GUIDE_EN}) {
        SCOPED_TRACE(guide);
        const std::set<std::string> cells = FirstCells(guide);
        for (const std::string& text : texts) {
            EXPECT_TRUE(cells.contains(text)) << "no table row for \"" << text << "\"";
        }
    }
}

} // namespace
