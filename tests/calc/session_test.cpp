// SPDX-License-Identifier: MIT
// Sequences of clicks in one window: the stored rates and the ratio across
// runs, failed runs and clearings.
#include "command_fixture.h"

#include "calc/messages.h"

namespace {

using calc::Field;
using calc::kAsDelivered;
using calc::kSensitized;
using calc::Outcome;
using calc_test::Click;
using calc_test::ExpectRates;
using calc_test::ExpectTexts;
using calc_test::Inputs;
using calc_test::kFirstExample;
using calc_test::kFirstRate;
using calc_test::kSensitizedExample;
using calc_test::kSensitizedRate;
using calc_test::Raised;
using calc_test::Shown;
using calc_test::Texts;
using calc_test::With;

using SessionTest = calc_test::CommandTest;

constexpr float kFirstArea = 794.7183837890625f;

// A recalculation that fails at its period-2 rate keeps the rates that
// EditRate shows, so the next ratio is formed from rates the user has seen
// side by side: 125.83 + 125.83 over 31.46 + 31.46 reads 4.
TEST_F(SessionTest, FailedRecalculationKeepsTheShownRatesForTheRatio) {
    Calculate(kAsDelivered, kFirstExample);
    ASSERT_EQ(fields.Text(Field::EditRate), "31.46/31.46");
    observer.seen.clear();

    fields.SetText(Field::EditWeight1, "10.6");
    fields.SetText(Field::EditTime2, "0");
    const Texts before = Snapshot();
    const Click failed = ClickOn(kAsDelivered);
    EXPECT_EQ(failed.raised, Raised::ZeroDivide);
    EXPECT_EQ(failed.error, "Floating point division by zero");
    ExpectTexts(Snapshot(), before); // EditRate still 31.46/31.46
    ExpectRates(rates, {kFirstRate, kFirstRate, 0, 0});
    // The observer still saw what the run computed before it failed.
    ASSERT_EQ(observer.seen.size(), 2u);
    EXPECT_EQ(observer.seen[0].panel, Field::EditRate);
    EXPECT_EQ(observer.seen[0].period, 0);
    EXPECT_EQ(calc_test::Bits(observer.seen[0].value), calc_test::Bits(kFirstArea));
    EXPECT_EQ(observer.seen[1].period, 1);
    EXPECT_EQ(calc_test::Bits(observer.seen[1].value), calc_test::Bits(94.3734130859375f));

    Calculate(kSensitized, kSensitizedExample);
    EXPECT_EQ(fields.Text(Field::EditAddRate), "125.83/125.83");
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "4"); // the ratio is 3.99998…
    EXPECT_EQ(fields.Text(Field::EditRate), "31.46/31.46");
    ExpectRates(rates, {kFirstRate, kFirstRate, kSensitizedRate, kSensitizedRate});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SessionTest, FailedResultTextKeepsTheShownRates) {
    Calculate(kAsDelivered, kFirstExample);
    observer.seen.clear();
    fields.SetText(Field::EditTime1, "1E-20");
    const Texts before = Snapshot();
    const Click failed = ClickOn(kAsDelivered);
    EXPECT_EQ(failed.raised, Raised::InvalidOp);
    EXPECT_EQ(failed.error, "Invalid floating point operation");
    ExpectTexts(Snapshot(), before);
    ExpectRates(rates, {kFirstRate, kFirstRate, 0, 0});
    // Both rates were computed (the first about 6.3E21), neither stored.
    ASSERT_EQ(observer.seen.size(), 3u);
    EXPECT_EQ(observer.seen[1].period, 1);
    EXPECT_EQ(calc_test::Bits(observer.seen[1].value), calc_test::Bits(6291561330533881348096.0f));
    EXPECT_EQ(observer.seen[2].period, 2);
    EXPECT_EQ(calc_test::Bits(observer.seen[2].value), calc_test::Bits(kFirstRate));

    Calculate(kSensitized, kSensitizedExample);
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "4");
}

TEST_F(SessionTest, ObserverSeesTheSensitizedPanel) {
    Calculate(kSensitized, kSensitizedExample);
    ASSERT_EQ(observer.seen.size(), 3u);
    for (const auto& value : observer.seen) EXPECT_EQ(value.panel, Field::EditAddRate);
    EXPECT_EQ(calc_test::Bits(observer.seen[0].value), calc_test::Bits(kFirstArea));
    EXPECT_EQ(calc_test::Bits(observer.seen[2].value), calc_test::Bits(kSensitizedRate));
}

TEST_F(SessionTest, ClearingEmptiesEveryEditFieldAndKeepsTheRatio) {
    Calculate(kAsDelivered, kFirstExample);
    Calculate(kSensitized, kSensitizedExample);
    ASSERT_EQ(fields.Text(Field::LabelRateBi), "4");
    // Every edit field holds something, the read-only ones included.
    for (Field field : calc::EditFields()) {
        if (fields.Text(field).empty()) fields.SetText(field, "x");
    }
    const calc::StoredRates ratesBefore = rates;

    calc::ClearFields(fields);

    ExpectTexts(Snapshot(), With(Texts{}, {{Field::LabelRateBi, "4"}}));
    ExpectRates(rates, ratesBefore);
    EXPECT_TRUE(messages.shown.empty());

    // Clearing what is already empty changes nothing.
    calc::ClearFields(fields);
    ExpectTexts(Snapshot(), With(Texts{}, {{Field::LabelRateBi, "4"}}));

    // A sensitized run after a clearing forms no ratio.
    const Inputs doubleLoss{"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"};
    Calculate(kSensitized, doubleLoss);
    EXPECT_EQ(fields.Text(Field::EditAddRate), "125.83/125.83");
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "4");
    EXPECT_TRUE(messages.shown.empty());

    // The as-delivered panel recalculated: the label keeps the old ratio
    // until the sensitized panel is calculated again, from the new rates only.
    Calculate(kAsDelivered, {"25", "2", "30", "10", "10.5", "10.4", "10.3", "2", "2"});
    EXPECT_EQ(fields.Text(Field::EditRate), "62.92/62.92");
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "4");
    Calculate(kSensitized, doubleLoss);
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "2");
}

TEST_F(SessionTest, SensitizedWidthFailureLeavesTheAsDeliveredPanelAndTheRatio) {
    Calculate(kAsDelivered, kFirstExample);
    Calculate(kSensitized, kSensitizedExample);
    Fill(kSensitized, {"20", "2", "30", "17", "10.5", "10.3", "10.1", "2", "2"});
    const Texts before = Snapshot();
    const calc::StoredRates ratesBefore = rates;
    const Click click = ClickOn(kSensitized);
    EXPECT_EQ(click.outcome, Outcome::Refused);
    EXPECT_EQ(ShownTexts(), Shown{std::string(calc::kWidthMessage)});
    ExpectTexts(Snapshot(), With(before, {{Field::EditAddWidth, ""}}));
    ExpectRates(rates, ratesBefore);
}

TEST_F(SessionTest, LabelStaysEmptyUntilARatioIsFormed) {
    Calculate(kSensitized, kSensitizedExample);
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "");
    Calculate(kAsDelivered, kFirstExample);
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "");
    Calculate(kSensitized, kSensitizedExample);
    EXPECT_EQ(fields.Text(Field::LabelRateBi), "4");
}

} // namespace
