// SPDX-License-Identifier: MIT
// The window keeps the style its fixed sizes were measured with, whatever
// style the desktop's platform theme brings, unless the user chose one.
#include "WindowFixture.h"

#include "StartUp.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>

#include <cstdlib>
#include <vector>

namespace {

TEST(Style, TheUserChoosesByArgumentOrEnvironment) {
    struct Case {
        std::vector<const char*> argv;
        bool chosen;
    };
    const Case cases[] = {
        {{"gbt4334"}, false},
        {{"gbt4334", "-style", "windows"}, true},
        {{"gbt4334", "-style=windows"}, true},
        {{"gbt4334", "--style", "windows"}, true},
        {{"gbt4334", "--style=windows"}, true},
        {{"gbt4334", "-style"}, false}, // no name follows: Qt ignores it
        {{"gbt4334", "-stylesheet", "look.qss"}, false},
        {{"gbt4334", "style=windows"}, false},
    };
    const QByteArray override = qgetenv("QT_STYLE_OVERRIDE");
    qunsetenv("QT_STYLE_OVERRIDE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.back());
        EXPECT_EQ(gbt4334::StyleChosenByUser(static_cast<int>(c.argv.size()), c.argv.data()), c.chosen);
    }
    qputenv("QT_STYLE_OVERRIDE", "windows");
    EXPECT_TRUE(gbt4334::StyleChosenByUser(1, std::vector<const char*>{"gbt4334"}.data()));
    qputenv("QT_STYLE_OVERRIDE", override);
}

class StyleTest : public WindowTest {};

// Started as the program starts: Fusion, unless this run chose another (the
// test app.style_chosen runs it with QT_STYLE_OVERRIDE=Windows).
TEST_F(StyleTest, TheWindowStartsInFusionUnlessAnotherWasChosen) {
    const QString chosen = qEnvironmentVariable("QT_STYLE_OVERRIDE").toLower();
    const QString expected = chosen.isEmpty() ? QStringLiteral("fusion") : chosen;
    EXPECT_EQ(form->style()->name(), expected);
    EXPECT_EQ(form->EditOD->style()->name(), expected);
}

TEST_F(StyleTest, ADesktopsStyleGivesWayUnlessTheUserChoseIt) {
    // As a desktop's platform theme brings its own style:
    QApplication::setStyle(QStringLiteral("Windows"));
    gbt4334::KeepMeasuredStyle(false);
    TForm1 window;
    EXPECT_EQ(window.style()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(window.EditRate->style()->name(), QStringLiteral("fusion"));

    QApplication::setStyle(QStringLiteral("Windows"));
    gbt4334::KeepMeasuredStyle(true);
    TForm1 chosen;
    EXPECT_EQ(chosen.style()->name(), QStringLiteral("windows"));
    QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace
