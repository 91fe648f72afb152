// SPDX-License-Identifier: MIT
// The keyboard: the tab chains of both views, the first focus, select-all on
// entering a field, Enter and Space on buttons, and the focus on collapsing.
#include "WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// This is the order in which Tab moves, which differs from the order on screen: EditWeight2 and
// EditWeight3 come before EditWeight1, and EditTime2 before EditTime1. EditRate is absent because
// it is disabled and Tab passes over it.
const QStringList kCompactChain = {
    "EditOD", "EditWT", "EditLong", "EditWidth",
    "EditWeight2", "EditWeight3", "EditWeight1", "EditTime2", "EditTime1",
    "BtnOK", "BtnClear"};

// The names are compared with what FocusName() returns, so the spelling EditADdWT has to stay as
// it is. EditAddRate is left out for the same reason as EditRate.
const QStringList kSensitizedChain = {
    "EditAddOD", "EditADdWT", "EditAddLong", "EditAddWidth",
    "EditAddWeight2", "EditAddWeight3", "EditAddWeight1", "EditAddTime2", "EditAddTime1",
    "BtnAddOK", "BtnAddClear"};

class FocusTest : public WindowTest {
protected:
    // Presses the key as often as the chain is long, plus one to see the
    // wrap-around, and lists where the focus went.
    QStringList Walk(Qt::Key key, Qt::KeyboardModifiers modifiers, qsizetype steps) {
        // The name is read after each press, so the starting control appears in the list only if
        // the walk comes back to it. The caller chooses the number of steps and compares the
        // result with a list of that length.
        QStringList visited;
        for (qsizetype i = 0; i < steps; ++i) {
            Press(key, modifiers);
            visited << FocusName();
        }
        return visited;
    }
};

TEST_F(FocusTest, FirstFocusIsOnEditOD) { EXPECT_EQ(FocusName(), QStringLiteral("EditOD")); }

TEST_F(FocusTest, TabChainsOfBothViewsWrapAroundBothWays) {
    struct Case {
        const char* view;
        bool expand;
        QStringList chain; // from EditOD
    };
    const Case cases[] = {
        {"compact", false, kCompactChain},
        {"expanded", true, kCompactChain + kSensitizedChain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // The click toggles the view and both cases share one form, so the compact case has to run
        // before the expanded one.
        if (c.expand) Click(form->ImageMore);
        form->EditOD->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusName(), QStringLiteral("EditOD"));

        // Starting on EditOD, the walk first meets the rest of the chain and then its first two
        // names again. The 11 names of the compact chain give 10 + 2 = 12 presses, the 22 of the
        // expanded one 23.
        QStringList forward = c.chain.mid(1);
        forward << c.chain.front() << c.chain.at(1);
        EXPECT_EQ(Walk(Qt::Key_Tab, Qt::NoModifier, forward.size()), forward);

        // The forward walk stopped on the second control, so the focus goes back to EditOD before
        // the walk in the other direction.
        form->EditOD->setFocus(Qt::TabFocusReason);
        QStringList backward;
        // The first step back from EditOD wraps to the last button. The list therefore runs from
        // the last name down to EditOD and then names the last button once more.
        for (qsizetype i = c.chain.size() - 1; i >= 0; --i) backward << c.chain.at(i);
        backward << c.chain.back();
        EXPECT_EQ(Walk(Qt::Key_Tab, Qt::ShiftModifier, backward.size()), backward);
        // Shift+Tab may also arrive as Key_Backtab. The walk above ended on the last button, so
        // one step back lands on the last name but one, BtnOK or BtnAddOK.
        EXPECT_EQ(Walk(Qt::Key_Backtab, Qt::ShiftModifier, 1), QStringList{c.chain.at(c.chain.size() - 2)});
    }
}

TEST_F(FocusTest, CollapsingWithTheFocusInASensitizedFieldLeavesNoFieldFocused) {
    Click(form->ImageMore);
    Type(form->EditAddOD, QStringLiteral("25"));
    ASSERT_EQ(FocusName(), QStringLiteral("EditAddOD"));
    Click(form->ImageMore);
    EXPECT_FALSE(form->MoreVisible);
    // No focus widget could also mean that the window is inactive, so the next check rules that
    // out. Tab must then start the chain anew at EditOD.
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << FocusName().toStdString();
    EXPECT_TRUE(form->isActiveWindow());
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("EditOD"));
}

TEST_F(FocusTest, ExpandingDoesNotMoveTheFocus) {
    Type(form->EditWeight3, QStringLiteral("1"));
    Click(form->ImageMore);
    EXPECT_EQ(FocusName(), QStringLiteral("EditWeight3"));
    Click(form->ImageMore);
    EXPECT_EQ(FocusName(), QStringLiteral("EditWeight3")) << "a field outside the hidden boxes keeps the focus";
}

TEST_F(FocusTest, FieldSelectsAllWhenEnteredByKeyboardNotByClick) {
    form->EditWT->setText(QStringLiteral("2.5"));
    form->EditLong->setText(QStringLiteral("30"));
    form->EditOD->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), QStringLiteral("EditWT"));
    EXPECT_EQ(form->EditWT->selectedText(), QStringLiteral("2.5"));

    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(FocusName(), QStringLiteral("EditWT"));
    EXPECT_EQ(form->EditWT->selectedText(), QStringLiteral("2.5")) << "Shift+Tab";

    // EditLong holds "30", so there is text that a select-all on entry would have marked.
    QTest::mouseClick(form->EditLong, Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_EQ(FocusName(), QStringLiteral("EditLong"));
    EXPECT_FALSE(form->EditLong->hasSelectedText()) << "a click places the cursor";
}

TEST_F(FocusTest, FieldsTakeAnyTextOfAnyLength) {
    // Beyond Qt's default limit of 32767 characters, and no filter.
    const QString text = QString(40000, QLatin1Char('9')) + QStringLiteral(" abc,.-+eE 中文");
    // setText() cuts its text at the field's maximum length, which tests the length; the key
    // clicks below go through the input path, where a validator or mask would act.
    form->EditOD->setText(text);
    EXPECT_EQ(form->EditOD->text(), text);
    form->EditWT->setFocus();
    QTest::keyClicks(form->EditWT, QStringLiteral("x!y 1,5"));
    EXPECT_EQ(form->EditWT->text(), QStringLiteral("x!y 1,5"));
    EXPECT_EQ(form->EditWT->validator(), nullptr);
}

TEST_F(FocusTest, ResultFieldsTakeNeitherFocusNorInput) {
    for (QLineEdit* rate : {form->EditRate, form->EditAddRate}) {
        SCOPED_TRACE(rate->objectName().toStdString());
        if (rate == form->EditAddRate) Click(form->ImageMore);
        Click(rate);
        EXPECT_NE(QApplication::focusWidget(), rate);
        // The keys are sent to the field itself, whatever has the focus, so this tests more than
        // the missing focus.
        QTest::keyClicks(rate, QStringLiteral("12"));
        EXPECT_TRUE(rate->text().isEmpty());
    }
}

// Which keys on which control run the command behind BtnOK. With every field
// empty the command shows its empty-field message: a box means it ran.
TEST_F(FocusTest, EnterAndSpaceClickAFocusedButtonEnterInAFieldRunsNothing) {
    struct Case {
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"BtnOK", Qt::Key_Return, Qt::NoModifier, 1},
        {"BtnOK", Qt::Key_Enter, Qt::KeypadModifier, 1}, // the keypad's
        {"BtnOK", Qt::Key_Space, Qt::NoModifier, 1},
        {"EditOD", Qt::Key_Return, Qt::NoModifier, 0},
        {"EditTime1", Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"EditOD", Qt::Key_Escape, Qt::NoModifier, 0},
        {"BtnClear", Qt::Key_Escape, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " key " + std::to_string(c.key));
        form->findChild<QWidget*>(QLatin1String(c.focus))->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusName(), QLatin1String(c.focus));
        // Made anew for each row and before the key press, so that the count starts at zero and a
        // box opened by the key finds it ready.
        BoxAnswerer answerer;
        Press(c.key, c.modifiers);
        EXPECT_EQ(answerer.Seen().size(), c.boxes);
        // The window becomes active again once the box has gone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return FocusName() == QLatin1String(c.focus); }))
            << "the focus did not come back to where it was";
    }
}

TEST_F(FocusTest, NoButtonIsADefaultButton) {
    for (const QPushButton* b : form->findChildren<QPushButton*>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(b->isDefault());
        // An autoDefault button in a dialog can be clicked by Enter from another control, so both
        // flags must be off.
        EXPECT_FALSE(b->autoDefault());
    }
}

} // namespace
