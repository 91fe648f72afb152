// SPDX-License-Identifier: MIT
// A window without a window: the field texts, a receiver that records what is
// shown, the stored rates and a session over them, as the commands see them.
#pragma once

#include "calc/commands.h"
#include "calc/fields.h"

#include "raised.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calc_test {

using calc::Field;

// Records each message together with the texts of the two width fields at
// the moment it is shown, before the user could have closed the box.
class RecordingReceiver final : public calc::MessageReceiver {
public:
    struct Shown {
        std::string text;
        std::string width;    // EditWidth
        std::string addWidth; // EditAddWidth
    };

    explicit RecordingReceiver(const calc::FieldTable& fields) : fields_(fields) {}

    void ShowMessage(std::string_view text) override {
        shown.push_back({std::string(text), fields_.Text(Field::EditWidth), fields_.Text(Field::EditAddWidth)});
    }

    std::vector<Shown> shown;

private:
    const calc::FieldTable& fields_;
};

// Records the values a calculation reports as it goes.
class RecordingObserver final : public calc::CalculationObserver {
public:
    struct Value {
        Field panel; // the panel's result field names the panel
        int period;  // 0 for the area
        float value;
    };

    void AreaComputed(const calc::Panel& panel, float area) override { seen.push_back({panel.rate, 0, area}); }
    void RateComputed(const calc::Panel& panel, int period, float rate) override {
        seen.push_back({panel.rate, period, rate});
    }

    std::vector<Value> seen;
};

// The nine inputs of a panel in the order they are read: OD, WT, length,
// width, the three weighings, the two periods.
using Inputs = std::array<std::string_view, 9>;

// OD 25, WT 2, length 30, width 10, periods 2 and 2: area 794.7183837890625.
inline constexpr Inputs kFirstExample{"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};
inline constexpr Inputs kSensitizedExample{"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"};
inline constexpr Inputs kNoLoss{"25", "2", "30", "10", "10.4", "10.4", "10.4", "2", "2"};

// Both rates of the first example, and of the sensitized example.
inline constexpr float kFirstRate = 31.4578037261962890625f;
inline constexpr float kSensitizedRate = 125.83061981201171875f;

using Texts = std::array<std::string, calc::kFieldCount>;

inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Every field compared by name, so that a failure says which one.
inline void ExpectTexts(const Texts& actual, const Texts& expected) {
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "field " << calc::FieldName(static_cast<Field>(i));
    }
}

inline Texts With(Texts texts, std::initializer_list<std::pair<Field, std::string_view>> changes) {
    // A new string moved in: GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug
    // 105329) when a short text is copied into an existing one.
    for (const auto& [field, text] : changes) texts[static_cast<std::size_t>(field)] = std::string(text);
    return texts;
}

// The four stored rates compared bit for bit.
inline void ExpectRates(const calc::StoredRates& actual, const calc::StoredRates& expected) {
    EXPECT_EQ(Bits(actual.Rate1), Bits(expected.Rate1)) << "Rate1 " << actual.Rate1;
    EXPECT_EQ(Bits(actual.Rate2), Bits(expected.Rate2)) << "Rate2 " << actual.Rate2;
    EXPECT_EQ(Bits(actual.AddRate1), Bits(expected.AddRate1)) << "AddRate1 " << actual.AddRate1;
    EXPECT_EQ(Bits(actual.AddRate2), Bits(expected.AddRate2)) << "AddRate2 " << actual.AddRate2;
}

// How a click ended: an error (shown by the application object), or an outcome.
struct Click {
    Raised raised = Raised::Nothing;
    std::string error;
    std::optional<calc::Outcome> outcome;
};

using Shown = std::vector<std::string>;

class CommandTest : public testing::Test {
protected:
    // A freshly started window.
    void Restart() {
        fields = calc::FieldTexts{};
        rates = {};
        messages.shown.clear();
        observer.seen.clear();
        session.decimalSeparator = '.';
    }

    // The texts of the messages shown so far.
    Shown ShownTexts() const {
        Shown texts;
        for (const auto& shown : messages.shown) texts.push_back(shown.text);
        return texts;
    }

    void Fill(const calc::Panel& panel, const Inputs& inputs) {
        const auto order = panel.Inputs();
        for (std::size_t i = 0; i < order.size(); ++i) fields.SetText(order[i], inputs[i]);
    }

    Texts Snapshot() const {
        Texts texts;
        for (std::size_t i = 0; i < calc::kFieldCount; ++i) texts[i] = fields.Text(static_cast<Field>(i));
        return texts;
    }

    Click ClickOn(const calc::Panel& panel) {
        Click click;
        click.raised = RaisedBy(
            [&] {
                click.outcome = panel.rate == calc::kAsDelivered.rate ? calc::CalculateAsDelivered(session)
                                                                      : calc::CalculateSensitized(session);
            },
            &click.error);
        return click;
    }

    // Fills a panel and clicks its button, which must complete.
    void Calculate(const calc::Panel& panel, const Inputs& inputs) {
        Fill(panel, inputs);
        const Click click = ClickOn(panel);
        ASSERT_EQ(click.raised, Raised::Nothing) << click.error;
        ASSERT_EQ(click.outcome, calc::Outcome::Completed);
    }

    calc::FieldTexts fields;
    RecordingReceiver messages{fields};
    calc::StoredRates rates;
    RecordingObserver observer;
    calc::Session session{fields, messages, rates, '.', &observer};
};

} // namespace calc_test
