// Whole sessions at the window, driven by keys and clicks: the worked
// examples of the calculation, the messages and the error box, clearing.
#include "WindowFixture.h"

#include "calc/messages.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace {

// One specimen's nine inputs, in the order of the tab chain within a panel:
// OD, WT, length, width, 2nd, 3rd, 1st weighing, period 2, period 1.
using Inputs = std::array<const char*, 9>;
const Inputs kAsDelivered = {"25", "2", "30", "10", "10.45", "10.4", "10.5", "2", "2"};
const Inputs kSensitized = {"25", "2", "30", "10", "10.3", "10.1", "10.5", "2", "2"};

class SessionTest : public WindowTest {
protected:
    // Types the nine inputs, starting in the panel's first field and moving
    // on with Tab, then Tab once more onto the calculate button.
    void TypePanel(QLineEdit* first, const Inputs& inputs) {
        Type(first, QString::fromLatin1(inputs[0]));
        for (std::size_t i = 1; i < inputs.size(); ++i) {
            Press(Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(inputs[i]));
        }
        Press(Qt::Key_Tab);
    }

    // Sets the nine texts of a panel straight away.
    void Fill(const std::array<QLineEdit*, 9>& fields, const Inputs& inputs) {
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setText(QString::fromLatin1(inputs[i]));
    }
    std::array<QLineEdit*, 9> AsDeliveredFields() {
        return {form->EditOD, form->EditWT, form->EditLong, form->EditWidth, form->EditWeight2,
                form->EditWeight3, form->EditWeight1, form->EditTime2, form->EditTime1};
    }
    std::array<QLineEdit*, 9> SensitizedFields() {
        return {form->EditAddOD, form->EditADdWT, form->EditAddLong, form->EditAddWidth, form->EditAddWeight2,
                form->EditAddWeight3, form->EditAddWeight1, form->EditAddTime2, form->EditAddTime1};
    }

    // Every field's text and the ratio, by name.
    std::map<QString, QString> Texts() {
        std::map<QString, QString> texts;
        for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) texts[edit->objectName()] = edit->text();
        texts[QStringLiteral("LabelRateBi")] = form->LabelRateBi->text();
        return texts;
    }
};

TEST_F(SessionTest, BothSpecimensThenTheRatioThenClearing) {
    BoxAnswerer answerer;

    // The as-delivered specimen, typed from the first focus on; Space on BtnOK.
    ASSERT_EQ(FocusName(), QStringLiteral("EditOD"));
    TypePanel(form->EditOD, kAsDelivered);
    ASSERT_EQ(FocusName(), QStringLiteral("BtnOK"));
    Press(Qt::Key_Space);
    EXPECT_EQ(form->EditRate->text(), QStringLiteral("31.46/31.46"));

    // Expand, then the sensitized specimen; Enter on BtnAddOK.
    Click(form->ImageMore);
    ASSERT_TRUE(form->MoreVisible);
    TypePanel(form->EditAddOD, kSensitized);
    ASSERT_EQ(FocusName(), QStringLiteral("BtnAddOK"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form->EditAddRate->text(), QStringLiteral("125.83/125.83"));
    EXPECT_EQ(form->LabelRateBi->text(), QStringLiteral("4"));
    EXPECT_EQ(answerer.Seen().size(), 0u);

    // Collapsing and expanding again keeps everything.
    const auto before = Texts();
    Click(form->ImageMore);
    Click(form->ImageMore);
    EXPECT_EQ(Texts(), before);

    // Either clear button empties all twenty fields; the ratio stays.
    Click(form->BtnAddClear);
    for (const auto& [name, text] : Texts()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(text, name == QLatin1String("LabelRateBi") ? QStringLiteral("4") : QString());
    }
    EXPECT_TRUE(form->MoreVisible);
    EXPECT_EQ(answerer.Seen().size(), 0u);
}

TEST_F(SessionTest, ClearingInTheCompactViewEmptiesTheHiddenFieldsToo) {
    Fill(SensitizedFields(), kSensitized);
    form->EditAddRate->setText(QStringLiteral("1/1"));
    Fill(AsDeliveredFields(), kAsDelivered);
    Click(form->BtnClear);
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_TRUE(edit->text().isEmpty());
    }
}

TEST_F(SessionTest, EmptyFieldShowsItsMessageOnceAndChangesNothing) {
    Fill(AsDeliveredFields(), kAsDelivered);
    form->EditTime1->clear();
    form->EditOD->setText(QStringLiteral("abc")); // reported as empty, not as a bad number
    const auto before = Texts();
    BoxAnswerer answerer(Qt::Key_Escape);
    Click(form->BtnOK);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen().front().text, QString::fromUtf8(calc::kEmptyFieldMessage));
    EXPECT_EQ(answerer.Seen().front().icon, QMessageBox::NoIcon);
    EXPECT_EQ(Texts(), before);
}

// The width message shows while EditWidth still holds its text; the field is
// emptied only after the box has been closed, and nothing else is read.
TEST_F(SessionTest, WidthMessageFirstThenTheWidthIsEmptied) {
    struct Case {
        const char* panel;
        bool sensitized;
    };
    for (const Case& c : {Case{"as-delivered", false}, Case{"sensitized", true}}) {
        SCOPED_TRACE(c.panel);
        const auto fields = c.sensitized ? SensitizedFields() : AsDeliveredFields();
        if (c.sensitized) Click(form->ImageMore);
        Fill(fields, {"20", "2", "30", "17", "10.45", "10.4", "abc", "2", "2"});
        QLineEdit* width = fields[3];
        BoxAnswerer answerer(Qt::Key_Return, [width] { return width->text(); });
        Click(c.sensitized ? static_cast<QWidget*>(form->BtnAddOK) : form->BtnOK);
        ASSERT_EQ(answerer.Seen().size(), 1u) << "one message, no conversion error";
        EXPECT_EQ(answerer.Seen().front().text, QString::fromUtf8(calc::kWidthMessage));
        EXPECT_EQ(answerer.Seen().front().whileOpen, QStringLiteral("17"));
        EXPECT_TRUE(width->text().isEmpty());
        EXPECT_EQ(fields[0]->text(), QStringLiteral("20"));
        EXPECT_EQ(fields[6]->text(), QStringLiteral("abc"));
    }
}

TEST_F(SessionTest, TextThatIsNotANumberShowsTheErrorBoxThenTheNextClickCalculates) {
    Fill(AsDeliveredFields(), kAsDelivered);
    form->EditOD->setText(QStringLiteral("abc"));
    const auto before = Texts();
    {
        BoxAnswerer answerer;
        Click(form->BtnOK);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        const SeenBox& box = answerer.Seen().front();
        EXPECT_EQ(box.title, QStringLiteral("提示"));
        EXPECT_EQ(box.text, QStringLiteral("'abc' is not a valid floating point value."));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
    }
    EXPECT_EQ(Texts(), before);
    // The focus is back on the button that was clicked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return FocusName() == QLatin1String("BtnOK"); }));

    form->EditOD->setText(QStringLiteral("25"));
    BoxAnswerer none;
    Click(form->BtnOK);
    EXPECT_EQ(form->EditRate->text(), QStringLiteral("31.46/31.46"));
    EXPECT_EQ(none.Seen().size(), 0u);
}

// A failed recalculation of the as-delivered specimen: the error box shows,
// the earlier result stays, and so do the stored rates it came from (the
// core stores a calculation's two rates together once its text is written),
// so the next ratio is formed from the rates the window shows.
TEST_F(SessionTest, FailedRecalculationKeepsTheShownResultAndItsRates) {
    Fill(AsDeliveredFields(), kAsDelivered);
    Click(form->BtnOK);
    ASSERT_EQ(form->EditRate->text(), QStringLiteral("31.46/31.46"));
    const calc::StoredRates shown = Rates;

    form->EditWeight1->setText(QStringLiteral("10.6"));
    form->EditTime2->setText(QStringLiteral("0"));
    {
        BoxAnswerer answerer;
        Click(form->BtnOK);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen().front().text, QStringLiteral("Floating point division by zero."));
        EXPECT_EQ(answerer.Seen().front().icon, QMessageBox::Critical);
    }
    EXPECT_EQ(form->EditRate->text(), QStringLiteral("31.46/31.46"));
    EXPECT_EQ(Rates.Rate1, shown.Rate1);
    EXPECT_EQ(Rates.Rate2, shown.Rate2);

    Click(form->ImageMore);
    Fill(SensitizedFields(), kSensitized);
    Click(form->BtnAddOK);
    EXPECT_EQ(form->LabelRateBi->text(), QStringLiteral("4"));
}

// The sensitized result is written before the ratio fails; it stays, and
// the label keeps its caption.
TEST_F(SessionTest, ErrorInTheRatioAfterTheSensitizedResultWasWritten) {
    Fill(AsDeliveredFields(), {"25", "2", "30", "10", "10.4", "10.4", "10.4", "2", "2"});
    Click(form->BtnOK);
    ASSERT_EQ(form->EditRate->text(), QStringLiteral("0/0"));
    Click(form->ImageMore);
    Fill(SensitizedFields(), kSensitized);
    BoxAnswerer answerer;
    Click(form->BtnAddOK);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen().front().text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(form->EditAddRate->text(), QStringLiteral("125.83/125.83"));
    EXPECT_TRUE(form->LabelRateBi->text().isEmpty());
    EXPECT_EQ(form->EditRate->text(), QStringLiteral("0/0"));
}

TEST_F(SessionTest, SensitizedAloneFormsNoRatio) {
    Click(form->ImageMore);
    Fill(SensitizedFields(), kSensitized);
    BoxAnswerer answerer;
    Click(form->BtnAddOK);
    EXPECT_EQ(form->EditAddRate->text(), QStringLiteral("125.83/125.83"));
    EXPECT_TRUE(form->LabelRateBi->text().isEmpty());
    EXPECT_EQ(answerer.Seen().size(), 0u);
}

TEST_F(SessionTest, ClosingAsksNothing) {
    Fill(AsDeliveredFields(), kAsDelivered);
    Click(form->BtnOK);
    BoxAnswerer answerer;
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(answerer.Seen().size(), 0u);
}

} // namespace

namespace {

// The first columns of a field as it is drawn.
QImage LeftPart(QLineEdit* edit, int width) {
    return edit->grab().toImage().copy(0, 0, width, edit->height());
}

// A result wider than its field shows its start, as a Windows edit control
// does: the field is disabled, so nobody could scroll back to the first rate.
TEST_F(SessionTest, ALongResultShowsItsStart) {
    BoxAnswerer answerer;
    Click(form->ImageMore);
    const Inputs tinyPeriods = {"25", "2", "30", "10", "10.45", "10.4", "10.5", "1e-12", "1e-12"};
    struct Panel {
        const char* name;
        std::array<QLineEdit*, 9> fields;
        QWidget* button;
        QLineEdit* result;
    };
    const Panel panels[] = {
        {"as-delivered", AsDeliveredFields(), form->BtnOK, form->EditRate},
        {"sensitized", SensitizedFields(), form->BtnAddOK, form->EditAddRate},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        // Twice: every write shows the start, not only the first.
        for (int round = 0; round < 2; ++round) {
            Fill(panel.fields, kAsDelivered);
            Click(panel.button);
            Fill(panel.fields, tinyPeriods);
            Click(panel.button);
            const QString result = panel.result->text();
            ASSERT_EQ(result, QStringLiteral("62915608576000/62915608576000"));
            ASSERT_GT(panel.result->fontMetrics().horizontalAdvance(result), panel.result->width());

            // What the field shows on the left is what a field holding only
            // the start of the text (which fits) shows there.
            const int width = panel.result->width() * 2 / 3;
            const QImage shown = LeftPart(panel.result, width);
            const QString start = result.left(16);
            ASSERT_LT(panel.result->fontMetrics().horizontalAdvance(start), panel.result->width() - 10);
            panel.result->setText(start);
            EXPECT_EQ(shown, LeftPart(panel.result, width)) << "the field shows the end of its text";
        }
    }
    EXPECT_TRUE(answerer.Seen().empty());
}

} // namespace
