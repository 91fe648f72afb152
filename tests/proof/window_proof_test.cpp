// SPDX-License-Identifier: MIT
// The window under hostile input and a changing locale: a text of a million
// characters pasted into a field and calculated leaves the window responsive
// (the error box shows the text's start and end, closes, and the next calculation is
// right); a change of the locale while the window runs switches the decimal
// separator for the next calculation.
#include "WindowFixture.h"

#include "model.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <array>
#include <cstdio>

namespace {

using Texts = std::array<std::string, 9>; // OD WT Long Width Weight1..3 Time1 Time2
const Texts kGood{"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};

class WindowProofTest : public WindowTest {
protected:
    std::array<QLineEdit*, 9> Fields() {
        return {form->EditOD,      form->EditWT,      form->EditLong,  form->EditWidth, form->EditWeight1,
                form->EditWeight2, form->EditWeight3, form->EditTime1, form->EditTime2};
    }
    // Sets the nine texts, the separator "." replaced by `separator`.
    void Fill(const Texts& texts, char separator) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QString text = QString::fromStdString(texts[i]);
            text.replace(QLatin1Char('.'), QLatin1Char(separator));
            Fields()[i]->setText(text);
        }
    }
    // The rate field's text that the exact reference gives for the texts.
    static QString Expected(const Texts& texts, char separator) {
        Texts local = texts;
        for (auto& text : local) {
            for (char& c : text) {
                if (c == '.') c = separator;
            }
        }
        const auto model = proof::ModelRateField(local, separator);
        EXPECT_EQ(model.fault, proof::Fault::None);
        return QString::fromStdString(model.value);
    }
    // Announces a new locale as the platform does when the user's settings
    // change: to the application, which hands it on to every widget.
    static void ChangeLocale(const QLocale& locale) {
        QLocale::setDefault(locale);
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(qApp, &change);
    }
};

TEST_F(WindowProofTest, LocaleChangeSwitchesTheSeparatorForTheNextCalculation) {
    const QLocale start;
    ASSERT_EQ(start.decimalPoint(), QStringLiteral("."));
    BoxAnswerer answerer;

    ChangeLocale(QLocale(QLocale::German, QLocale::Germany));
    Fill(kGood, ',');
    Click(form->BtnOK);
    EXPECT_EQ(form->EditRate->text(), Expected(kGood, ','));

    ChangeLocale(start);
    Fill(kGood, '.');
    Click(form->BtnOK);
    EXPECT_EQ(form->EditRate->text(), Expected(kGood, '.'));
    EXPECT_TRUE(answerer.Seen().empty());
    QLocale::setDefault(start);
}

// The box quotes the text; however long, it must open at once and close.
TEST_F(WindowProofTest, MillionCharacterPasteLeavesTheWindowResponsive) {
    const QString giant = QString(1000000, QLatin1Char('7')).replace(500000, 1, QLatin1Char('x'));
    Fill(kGood, '.');
    QApplication::clipboard()->setText(giant);
    form->EditOD->clear();
    form->EditOD->setFocus();
    form->EditOD->paste();
    ASSERT_EQ(form->EditOD->text().size(), giant.size());

    QElapsedTimer sinceClick;
    qint64 openedAfter = -1;
    {
        BoxAnswerer answerer(Qt::Key_Return, [&] {
            openedAfter = sinceClick.elapsed();
            return QString();
        });
        sinceClick.start();
        Click(form->BtnOK);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        // What kept the box from freezing: it lays out its text's start and
        // end around an ellipsis, never the whole million characters.
        const QString& shown = answerer.Seen()[0].text;
        EXPECT_EQ(shown.size(), 1000);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("'7777")));
        EXPECT_TRUE(shown.contains(QChar(0x2026)));
        EXPECT_TRUE(shown.endsWith(QStringLiteral("is not a valid floating point value.")));
    }
    EXPECT_GE(openedAfter, 0);
    // A figure, not a limit: how long it takes depends on the machine's load.
    RecordProperty("box_opened_after_ms", static_cast<int>(openedAfter));
    std::printf("error box opened after %lld ms; the click took %lld ms in all\n",
                static_cast<long long>(openedAfter), static_cast<long long>(sinceClick.elapsed()));

    // The window answers: the next calculation is right.
    Fill(kGood, '.');
    Click(form->BtnOK);
    EXPECT_EQ(form->EditRate->text(), Expected(kGood, '.'));
}

} // namespace
