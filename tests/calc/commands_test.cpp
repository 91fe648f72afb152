// SPDX-License-Identifier: MIT
// One click of a calculate button: what it shows, what it writes, what it
// stores, on success and at every failing step.
#include "command_fixture.h"

#include "calc/messages.h"

namespace {

using calc::Field;
using calc::kAsDelivered;
using calc::kSensitized;
using calc::Outcome;
using calc::Panel;
using calc_test::Click;
using calc_test::CommandTest;
using calc_test::ExpectRates;
using calc_test::ExpectTexts;
using calc_test::Inputs;
using calc_test::kFirstExample;
using calc_test::kFirstRate;
using calc_test::kNoLoss;
using calc_test::kSensitizedExample;
using calc_test::kSensitizedRate;
using calc_test::Raised;
using calc_test::Shown;
using calc_test::Texts;
using calc_test::With;

// The table-driven tests run the same inputs through both panels, so a wrong field in one panel's
// description fails under that panel's name.
const Panel* const kPanels[] = {&kAsDelivered, &kSensitized};

// Tells the panels apart by their result field, as ClickOn does; any panel other than kAsDelivered
// is called sensitized.
const char* NameOf(const Panel& panel) { return panel.rate == kAsDelivered.rate ? "as-delivered" : "sensitized"; }

// The snapshot is taken after Fill and before the click, so the comparison covers every field and
// lets only EditRate differ. Each period loses 0.05 over a period of 2, which is why both halves
// of the text agree.
TEST_F(CommandTest, AsDeliveredFirstExample) {
    Fill(kAsDelivered, kFirstExample);
    const Texts before = Snapshot();
    const Click click = ClickOn(kAsDelivered);
    EXPECT_EQ(click.raised, Raised::Nothing) << click.error;
    EXPECT_EQ(click.outcome, Outcome::Completed);
    EXPECT_TRUE(messages.shown.empty());
    ExpectTexts(Snapshot(), With(before, {{Field::EditRate, "31.46/31.46"}}));
    // The text is rounded to two decimals, the stored rate is not: 31.4578... is kept, and
    // compared bit for bit. The sensitized pair must still be zero.
    ExpectRates(rates, {kFirstRate, kFirstRate, 0, 0});
}

// Each period loses 0.2, four times the loss of the first example, hence 125.83 against 31.46.
// With no as-delivered result to compare with, the click still completes.
TEST_F(CommandTest, SensitizedAloneFormsNoRatio) {
    Fill(kSensitized, kSensitizedExample);
    const Texts before = Snapshot();
    const Click click = ClickOn(kSensitized);
    EXPECT_EQ(click.raised, Raised::Nothing) << click.error;
    EXPECT_EQ(click.outcome, Outcome::Completed);
    EXPECT_TRUE(messages.shown.empty());
    ExpectTexts(Snapshot(), With(before, {{Field::EditAddRate, "125.83/125.83"}})); // LabelRateBi stays empty
    ExpectRates(rates, {0, 0, kSensitizedRate, kSensitizedRate});
}

// Inputs that complete, and the result text they give.
TEST_F(CommandTest, ResultTexts) {
    struct Case {
        Inputs inputs;
        char separator;
        std::string_view text;
        const char* why;
    };
    // In the third row the bore is 10 - 2 * 1 = 8 and the width is 8, so only a width greater than
    // the bore is refused. The fourth row swaps loss for gain and keeps the sign. The last row
    // reads as 25, 2, 30 and 10, the dimensions of the first example, so it must give the same
    // text.
    const Case cases[] = {
        {kFirstExample, '.', "31.46/31.46", "the first example"},
        {kNoLoss, '.', "0/0", "equal weighings"},
        {{"10", "1", "30", "8", "10.5", "10.45", "10.4", "2", "2"}, '.', "29.37/29.37", "the width equals the bore"},
        {{"25", "2", "30", "10", "10.45", "10.5", "10.55", "2", "2"}, '.', "-31.46/-31.46", "a gain of mass"},
        {{"25", "2", "30", "10", "10,5", "10,45", "10,4", "2", "2"}, ',', "31,46/31,46", "',' in force"},
        {{" 25 ", "+2", "30.", "1e1", "10.5", "10.45", "10.4", "2", "2"}, '.', "31.46/31.46", "odd but valid texts"},
    };
    // Nothing is restarted between cases, so the sensitized clicks also form a ratio with the
    // rates left by the last as-delivered case. That case must leave nonzero rates: were equal
    // weighings last, the sensitized clicks would raise ZeroDivide, as RatioFailures shows.
    for (const Panel* panel : kPanels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(*panel) << ": " << c.why);
            // The session keeps its separator from one case to the next, so every case sets its
            // own before the click.
            session.decimalSeparator = c.separator;
            Fill(*panel, c.inputs);
            const Click click = ClickOn(*panel);
            EXPECT_EQ(click.raised, Raised::Nothing) << click.error;
            EXPECT_EQ(fields.Text(panel->rate), c.text);
        }
    }
}

// Every way a calculation can stop before its result text, on either panel,
// after both panels have been calculated once (EditRate 31.46/31.46,
// EditAddRate 125.83/125.83, LabelRateBi 4). A failing run stores neither
// rate, writes no result text and forms no ratio; only a failed width test
// writes anything: it empties the width field.
struct FailureCase {
    const char* why;
    Inputs inputs;
    Raised raised;            // Nothing when the command refuses with a message
    std::string_view message; // shown with ShowMessage; empty when none
    // Set in the rows that expect the width message; the field emptied is the width field of the
    // panel under test.
    bool widthEmptied;
};

// Each case rebuilds the same state, takes a snapshot and then compares all fields and all four
// rates, so a partial write by a failing run cannot pass unnoticed.
TEST_F(CommandTest, FailuresChangeNothingButTheWidthField) {
    using enum Raised;
    // Expected when the width exceeds OD - 2 * WT: 20 - 4 = 16 is less than 17. The row with 10.2,
    // 0.35 and 9.5 depends on precision. Read as singles, the first two give a bore of about
    // 9.49999982, just under 9.5, so the width is refused; narrowed to a single, that bore would
    // round to 9.5 and the width would pass.
    const std::string_view kWidth = calc::kWidthMessage;
    // Rows with "abc" as a weighing but another expected result prove the order of steps: had the
    // weighing been read first, the run would end in ConvertError. The size of a number picks the
    // fault: 1e39 can be read but exceeds a single's 3.4E38, so it is Overflow, while 1e4999
    // cannot be read at all. A zero divisor gives ZeroDivide when mass was lost and InvalidOp for
    // 0 / 0. In the last row the rate, about 6.3E21, fits a single, but a hundred times that
    // exceeds the 9.2E18 of a signed 64-bit integer.
    const FailureCase cases[] = {
        // The dimensions.
        {"OD not a number", {"abc", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"}, ConvertError, "", false},
        {"OD blanks only", {"   ", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"}, ConvertError, "", false},
        {"WT with another separator", {"25", "1,5", "30", "10", "10.5", "10.45", "10.4", "2", "2"}, ConvertError, "", false},
        {"length beyond the single range", {"25", "2", "1e39", "10", "10.5", "10.45", "10.4", "2", "2"}, Overflow, "", false},
        {"width beyond the extended range", {"25", "2", "30", "1e4999", "10.5", "10.45", "10.4", "2", "2"}, ConvertError, "", false},
        {"OD read before a bad weighing", {"abc", "2", "30", "10", "abc", "10.45", "10.4", "2", "2"}, ConvertError, "", false},
        // The width test, before any weighing is read.
        {"bore 16, width 17", {"20", "2", "30", "17", "abc", "10.45", "10.4", "2", "2"}, Nothing, kWidth, true},
        {"bore held unnarrowed", {"10.2", "0.35", "30", "9.5", "10.5", "10.45", "10.4", "2", "2"}, Nothing, kWidth, true},
        // The area, before any weighing is read.
        {"all dimensions 0", {"0", "0", "30", "0", "abc", "10.45", "10.4", "2", "2"}, InvalidOp, "", false},
        {"width beyond OD, bore fits", {"10", "-1", "30", "11", "10.5", "10.45", "10.4", "2", "2"}, InvalidOp, "", false},
        {"OD 0, bore fits", {"0", "-5", "30", "10", "10.5", "10.45", "10.4", "2", "2"}, ZeroDivide, "", false},
        {"area beyond the single range", {"1e20", "1", "1e20", "1e19", "10.5", "10.45", "10.4", "2", "2"}, Overflow, "", false},
        // The weighings and periods.
        {"weighing not a number", {"25", "2", "30", "10", "abc", "10.45", "10.4", "2", "2"}, ConvertError, "", false},
        {"weighing beyond the single range", {"25", "2", "30", "10", "10.5", "10.45", "1e40", "2", "2"}, Overflow, "", false},
        {"period with a unit", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2 h"}, ConvertError, "", false},
        {"period in Chinese", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "二", "2"}, ConvertError, "", false},
        // The rate of period 1.
        {"period 1 zero", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "0", "2"}, ZeroDivide, "", false},
        {"period 1 zero, no loss", {"25", "2", "30", "10", "10.4", "10.4", "10.4", "0", "2"}, InvalidOp, "", false},
        {"area 0", {"25", "2", "0", "0", "10.5", "10.45", "10.4", "2", "2"}, ZeroDivide, "", false},
        {"rate 1 beyond the single range", {"25", "2", "30", "10", "1e30", "0", "0", "1e-20", "2"}, Overflow, "", false},
        // The rate of period 2: the rate of period 1 is not stored either.
        {"period 2 zero", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "0"}, ZeroDivide, "", false},
        {"period 2 zero, no loss", {"25", "2", "30", "10", "10.6", "10.4", "10.4", "2", "0"}, InvalidOp, "", false},
        {"rate 2 beyond the single range", {"25", "2", "30", "10", "1e30", "1e30", "0", "2", "1e-20"}, Overflow, "", false},
        // The result text: neither rate is stored.
        {"hundredfold rate beyond 64 bits", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "1E-20", "2"}, InvalidOp, "", false},
    };
    for (const Panel* panel : kPanels) {
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(*panel) << ": " << c.why);
            Restart();
            // Both panels get results first, with different rates, so that a failing run has
            // something to overwrite.
            Calculate(kAsDelivered, kFirstExample);
            Calculate(kSensitized, kSensitizedExample);
            // A fatal assertion inside Calculate leaves only Calculate, not this test. This one
            // ends the test when the set-up did not get as far as the ratio, 125.83 / 31.46 = 4.
            ASSERT_EQ(fields.Text(Field::LabelRateBi), "4");
            const calc::StoredRates ratesBefore = rates;
            Fill(*panel, c.inputs);
            // Taken after Fill, since the inputs of the case are themselves a change; the result
            // texts and the ratio are still those of the set-up.
            const Texts before = Snapshot();
            messages.shown.clear();

            const Click click = ClickOn(*panel);

            EXPECT_EQ(click.raised, c.raised) << click.error;
            // When the click raises, the assignment in ClickOn never happens and outcome stays
            // empty, so it is checked only for a refusal.
            if (c.raised == Raised::Nothing) {
                EXPECT_EQ(click.outcome, Outcome::Refused);
            }
            // Comparing whole lists also catches a second message, or a message shown in addition
            // to a raised error.
            EXPECT_EQ(ShownTexts(), c.message.empty() ? Shown{} : Shown{std::string(c.message)});
            ExpectTexts(Snapshot(), c.widthEmptied ? With(before, {{panel->width, ""}}) : before);
            // Covers the other panel's pair too, and a rate of period 1 stored before period 2
            // failed.
            ExpectRates(rates, ratesBefore);
        }
    }
}

// Each of the nine inputs is emptied in turn. Even when the last one read is empty and eight bad
// texts come before it, the result must be the message and not ConvertError, so all fields are
// checked for emptiness before the first is converted.
TEST_F(CommandTest, AnEmptyFieldIsReportedBeforeAnyConversion) {
    for (const Panel* panel : kPanels) {
        const auto inputs = panel->Inputs();
        for (std::size_t empty = 0; empty < inputs.size(); ++empty) {
            SCOPED_TRACE(testing::Message() << NameOf(*panel) << ": " << calc::FieldName(inputs[empty]) << " empty");
            // Every other field holds a text that is not a number.
            for (Field field : inputs) fields.SetText(field, "abc");
            // Has to follow the loop above, which writes to this field as well.
            fields.SetText(inputs[empty], "");
            const Texts before = Snapshot();
            messages.shown.clear();

            const Click click = ClickOn(*panel);

            EXPECT_EQ(click.raised, Raised::Nothing) << click.error;
            EXPECT_EQ(click.outcome, Outcome::Refused);
            // Fatal, because the next line indexes the first element.
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, calc::kEmptyFieldMessage);
            ExpectTexts(Snapshot(), before);
        }
    }
}

// Nine empty fields still give one message: the check stops the command at once instead of
// reporting field by field.
TEST_F(CommandTest, AllFieldsEmptyShowOneMessage) {
    for (const Panel* panel : kPanels) {
        SCOPED_TRACE(NameOf(*panel));
        // The count below is per click, so the message of the previous panel has to go.
        messages.shown.clear();
        const Click click = ClickOn(*panel);
        EXPECT_EQ(click.outcome, Outcome::Refused);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, calc::kEmptyFieldMessage);
        ExpectTexts(Snapshot(), calc_test::Texts{});
        ExpectRates(rates, {});
    }
}

// The emptiness check takes the text as it stands, without trimming, so three blanks pass it and
// fail in the conversion instead.
TEST_F(CommandTest, BlanksAreNotEmptyButNotANumber) {
    Fill(kAsDelivered, {"   ", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"});
    const Click click = ClickOn(kAsDelivered);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(click.raised, Raised::ConvertError);
    // The error quotes the text as typed, blanks included.
    EXPECT_EQ(click.error, "'   ' is not a valid floating point value");
}

// The user must still see the offending width behind the message box. The receiver copies both
// width fields at the moment of the message, which makes the order visible after the click.
TEST_F(CommandTest, WidthFieldIsEmptiedOnlyAfterTheMessage) {
    for (const Panel* panel : kPanels) {
        SCOPED_TRACE(NameOf(*panel));
        messages.shown.clear();
        Fill(*panel, {"20", "2", "30", "17", "abc", "10.45", "10.4", "2", "2"});
        const Click click = ClickOn(*panel);
        EXPECT_EQ(click.raised, Raised::Nothing) << click.error; // the bad weighing is never read
        EXPECT_EQ(click.outcome, Outcome::Refused);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, calc::kWidthMessage);
        // Refers into the recorded message, which stays valid because nothing more is shown before
        // it is used.
        const std::string& widthWhenShown =
            panel->width == Field::EditWidth ? messages.shown[0].width : messages.shown[0].addWidth;
        // Would be empty if the field were cleared before the message was shown.
        EXPECT_EQ(widthWhenShown, "17");
        EXPECT_EQ(fields.Text(panel->width), "");
    }
}

TEST_F(CommandTest, TheSeparatorInForceIsTheOnlyOneRead) {
    session.decimalSeparator = ',';
    // The dimensions 25, 2, 30 and 10 hold no separator and still convert, so the first text to
    // fail is the first weighing, which the error must name.
    Fill(kAsDelivered, kFirstExample); // "10.5" with ',' in force
    const Click click = ClickOn(kAsDelivered);
    EXPECT_EQ(click.raised, Raised::ConvertError);
    EXPECT_EQ(click.error, "'10.5' is not a valid floating point value");
    EXPECT_EQ(fields.Text(Field::EditRate), "");
}

// The ratio steps run after the sensitized rates and text are written; they
// write nothing but the label.
TEST_F(CommandTest, RatioFailures) {
    struct Case {
        const char* why;
        std::optional<Inputs> asDelivered; // none: EditRate stays empty
        Inputs sensitized;
        Raised raised;
        std::string_view addRate;
    };
    using enum Raised;
    // A ratio needs as-delivered results: without them the step is skipped and the click ends
    // normally. Dividing 125.83 by a zero rate gives ZeroDivide, and zero by zero InvalidOp.
    const Case cases[] = {
        {"no as-delivered rates", std::nullopt, kSensitizedExample, Nothing, "125.83/125.83"},
        {"as-delivered lost no mass", kNoLoss, kSensitizedExample, ZeroDivide, "125.83/125.83"},
        {"neither lost mass", kNoLoss, kNoLoss, InvalidOp, "0/0"},
        // Rates of about 6.3E-29 show as 0 but are not: the ratio, about 2E30,
        // has a hundredfold beyond 64 bits.
        {"hundredfold ratio beyond 64 bits", Inputs{"25", "2", "30", "10", "10.5", "10.45", "10.4", "1e30", "1e30"},
         kSensitizedExample, InvalidOp, "125.83/125.83"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Restart();
        // Set after Restart, which would clear it. The expected texts below change only
        // EditAddRate, so this ratio must survive both a skipped and a failed ratio step.
        fields.SetText(Field::LabelRateBi, "1.5"); // an earlier ratio
        if (c.asDelivered) Calculate(kAsDelivered, *c.asDelivered);
        Fill(kSensitized, c.sensitized);
        const Texts before = Snapshot();
        // Read after the as-delivered calculation, so that its pair is expected to stay as that
        // run stored it.
        const calc::StoredRates ratesBefore = rates;

        const Click click = ClickOn(kSensitized);

        EXPECT_EQ(click.raised, c.raised) << click.error;
        EXPECT_TRUE(messages.shown.empty());
        ExpectTexts(Snapshot(), With(before, {{Field::EditAddRate, c.addRate}}));
        // The sensitized rates are stored with their text, before the ratio.
        const float added = c.sensitized == kNoLoss ? 0.0f : calc_test::kSensitizedRate;
        // Unlike the failures before the result text, a fault here does not hold back the new
        // pair. The comparison is by bits, so equal weighings must store a positive zero.
        ExpectRates(rates, {ratesBefore.Rate1, ratesBefore.Rate2, added, added});
    }
}

// Creation order is not reading order: the second and third weighings come before the first, and
// the period fields are reversed too.
TEST(Fields, NamesInCreationOrder) {
    const std::string_view names[] = {
        "EditOD", "EditWT", "EditLong", "EditWidth", "EditWeight2", "EditWeight3", "EditWeight1",
        "EditTime2", "EditTime1", "EditRate", "EditAddOD", "EditADdWT", "EditAddLong", "EditAddWidth",
        "EditAddWeight2", "EditAddWeight3", "EditAddWeight1", "EditAddTime2", "EditAddTime1", "EditAddRate",
    };
    const auto edits = calc::EditFields();
    // Fatal, because the loop indexes both lists with one counter.
    ASSERT_EQ(std::size(names), edits.size());
    for (std::size_t i = 0; i < edits.size(); ++i) {
        EXPECT_EQ(calc::FieldName(edits[i]), names[i]) << i;
        // The lookup has to be the inverse of the name, so each field is checked in both
        // directions.
        EXPECT_EQ(calc::FieldByName(names[i]), edits[i]) << names[i];
    }
    // The label is not among the edit fields, yet it can be found by name.
    EXPECT_EQ(calc::FieldByName("LabelRateBi"), Field::LabelRateBi);
    EXPECT_EQ(calc::FieldByName("EditAddWT"), std::nullopt); // the control is spelt EditADdWT
    EXPECT_EQ(calc::FieldByName("editod"), std::nullopt);
    EXPECT_EQ(calc::FieldByName(""), std::nullopt);
}

} // namespace
