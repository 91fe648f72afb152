// SPDX-License-Identifier: MIT
// The message box of the commands and the error box that every escaping
// error reaches.
#include "WindowFixture.h"

#include "Application.h"
#include "BoxText.h"

#include "calc/errors.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <cfenv>
#include <new>
#include <stdexcept>

namespace {

class BoxesTest : public WindowTest {};

TEST_F(BoxesTest, MessageBoxHasTheTitleNoIconAndOneOkThatEnterAndEscapeBothPress) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        BoxAnswerer answerer(key);
        // Not read as rich text: the text shows as it is.
        const std::string text = "请输入数值再进行计算 <b>1 & 2</b>";
        form->ShowMessage(text);
        ASSERT_EQ(answerer.Seen().size(), 1u) << "the box did not close on the key";
        const SeenBox& box = answerer.Seen().front();
        EXPECT_EQ(box.title, QStringLiteral("提示"));
        EXPECT_EQ(box.text, QString::fromStdString(text));
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_TRUE(box.okIsDefault);
        EXPECT_TRUE(box.okIsEscape);
    }
}

TEST_F(BoxesTest, MessageBoxIsCentredOnTheScreen) {
    BoxAnswerer answerer;
    form->ShowMessage("此工具不适合试样宽度小于钢管内径的计算");
    ASSERT_EQ(answerer.Seen().size(), 1u);
    const QPoint centre = form->screen()->geometry().center();
    EXPECT_LE((answerer.LastGeometry().center() - centre).manhattanLength(), 2);
}

// Every error that leaves a handler ends in the error box: title, error icon,
// the platform's standard OK, and the text with its full stop by the rule.
TEST_F(BoxesTest, EveryEscapingErrorReachesTheErrorBox) {
    struct Case {
        const char* what;
        std::function<void()> handler;
        const char* text;
    };
    const Case cases[] = {
        {"conversion", [] { throw calc::EConvertError("abc"); }, "'abc' is not a valid floating point value."},
        {"division by zero", [] { throw calc::EZeroDivide(); }, "Floating point division by zero."},
        {"invalid operation", [] { throw calc::EInvalidOp(); }, "Invalid floating point operation."},
        {"overflow", [] { throw calc::EOverflow(); }, "Floating point overflow."},
        {"ends in a full stop", [] { throw std::runtime_error("done."); }, "done."},
        {"ends in a blank", [] { throw std::runtime_error("x "); }, "x "},
        {"ends in a Chinese character", [] { throw std::runtime_error("错误"); }, "错误."},
        {"empty", [] { throw std::runtime_error(""); }, ""},
        {"out of memory", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"not a std::exception", [] { throw 42; }, "Unknown error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxAnswerer answerer;
        gbt4334::Guarded(c.handler);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        const SeenBox& box = answerer.Seen().front();
        EXPECT_EQ(box.title, QStringLiteral("提示"));
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        ASSERT_EQ(box.buttons.size(), 1);
        EXPECT_TRUE(box.okIsDefault);
    }
    // The event loop goes on: the window still answers.
    Click(form->ImageMore);
    EXPECT_TRUE(form->MoreVisible);
}

// The visible label that shows the box's text: there must be exactly one.
QLabel* ShownText(QMessageBox* box) {
    QLabel* shown = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        EXPECT_EQ(shown, nullptr) << "two labels show text";
        shown = label;
    }
    return shown;
}

// While the box is open: it stays on the screen, its text wraps within half
// the screen's width and shows whole, and what Qt and a screen reader report
// is the text itself, with nothing inserted.
QString CheckLongTextBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return QStringLiteral("no box");
    EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry())) << "the box leaves the screen";
    QLabel* label = ShownText(box);
    if (label == nullptr) return QStringLiteral("no text shown");
    EXPECT_EQ(label->text(), box->text());
    EXPECT_LE(label->width(), box->screen()->geometry().width() / 2) << "wider than half the screen";
    EXPECT_TRUE(box->rect().contains(label->geometry().translated(label->parentWidget()->mapTo(box, QPoint()))));
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text is cut off at the bottom";
    // Lines break at blanks, and inside a word only where that word alone
    // fills the line.
    if (const auto* wrapped = dynamic_cast<const gbt4334::BoxText*>(label)) {
        const QStringList lines = wrapped->Lines(label->contentsRect().width());
        EXPECT_EQ(lines.join(QString()), label->text());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const bool insideAWord = !lines[i].endsWith(QLatin1Char(' ')) && !lines[i + 1].startsWith(QLatin1Char(' '));
            EXPECT_FALSE(insideAWord && lines[i].contains(QLatin1Char(' ')))
                << "a word broken although it fits a line: " << lines[i].toStdString();
        }
    } else {
        ADD_FAILURE() << "the box's text is not wrapped by BoxText";
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    EXPECT_EQ(accessible != nullptr ? accessible->text(QAccessible::Name) : QString(), box->text());
    return label->text();
}

TEST_F(BoxesTest, LongTextsWrapInsideTheScreen) {
    const std::string letters(800, 'a');
    const std::string giant(3000, 'b');
    const std::string words = [] {
        std::string text;
        for (int i = 0; i < 120; ++i) text += "word" + std::to_string(i) + " ";
        return text + "end";
    }();
    // An error quoting a long unbroken text, and one shortened in the middle.
    for (const std::string& quoted : {letters, giant}) {
        SCOPED_TRACE(quoted.size());
        BoxAnswerer answerer(Qt::Key_Return, CheckLongTextBox);
        gbt4334::Guarded([&] { throw calc::EConvertError(quoted); });
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].whileOpen, answerer.Seen()[0].text);
    }
    for (const std::string& text : {letters, words}) {
        SCOPED_TRACE(text.substr(0, 10));
        BoxAnswerer answerer(Qt::Key_Return, CheckLongTextBox);
        form->ShowMessage(text);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].whileOpen, QString::fromStdString(text));
    }
}

TEST_F(BoxesTest, ArithmeticFaultResetsTheFloatingPointEnvironment) {
    // Leave a pending fault and another rounding mode behind, as a fault
    // deep in a calculation might.
    std::feraiseexcept(FE_DIVBYZERO);
    std::fesetround(FE_UPWARD);
    BoxAnswerer answerer;
    gbt4334::Guarded([] { throw calc::EZeroDivide(); });
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO), 0); // (drawing the box may raise inexact)
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

} // namespace
