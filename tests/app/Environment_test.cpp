// SPDX-License-Identifier: MIT
// Cases that need an environment of their own; tests/app/CMakeLists.txt runs
// each group with it: X11.* under Xvfb (a real X server of 1024 x 768 with
// no window manager), X11WorkArea.* there with a work area smaller than the
// screen, Scaled.* at QT_SCALE_FACTOR=2, CommaLocale.* in a locale whose
// decimal separator is the comma.
#include "WindowFixture.h"

#include "BoxText.h"
#include "QtDecimalSeparator.h"
#include "Placement.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <cstdio>

namespace {

// How long to wait for the X server at most: far more than it needs even on
// a loaded machine; every wait ends as soon as its condition holds.
constexpr int kGenerous = 60000;

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

class X11 : public WindowTest {
protected:
    void SetUp() override {
        if (!OnX11()) GTEST_SKIP() << "needs the xcb platform; run by the test app.x11";
        WindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), kGenerous));
    }

    // What the X server shows of the window, read back from the screen.
    void Screenshot(const char* name, QRect area = {}) {
        if (area.isNull()) area = form->frameGeometry();
        QTest::qWait(200); // let the last repaint reach the server
        const QPixmap shot = form->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        ASSERT_FALSE(shot.isNull());
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString path = QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name));
        ASSERT_TRUE(shot.save(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    void FillExample() {
        const char* texts[] = {"25", "2", "30", "10", "10.45", "10.4", "10.5", "2", "2"};
        const char* added[] = {"25", "2", "30", "10", "10.3", "10.1", "10.5", "2", "2"};
        QLineEdit* fields[] = {form->EditOD, form->EditWT, form->EditLong, form->EditWidth, form->EditWeight2,
                               form->EditWeight3, form->EditWeight1, form->EditTime2, form->EditTime1};
        QLineEdit* addFields[] = {form->EditAddOD, form->EditADdWT, form->EditAddLong, form->EditAddWidth,
                                  form->EditAddWeight2, form->EditAddWeight3, form->EditAddWeight1,
                                  form->EditAddTime2, form->EditAddTime1};
        for (int i = 0; i < 9; ++i) {
            fields[i]->setText(QLatin1String(texts[i]));
            addFields[i]->setText(QLatin1String(added[i]));
        }
    }
};

// No window manager: the window stands exactly where the program put it, so
// its corner is the centring's: (1024 div 2 - 250 div 2, 768 div 2 - 282 div 2).
TEST_F(X11, OpensCentredOnTheDesktopAndKeepsItsCorner) {
    EXPECT_EQ(gbt4334::DesktopRect(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(387, 243));
    EXPECT_EQ(form->windowHandle()->geometry(), QRect(387, 243, 244, 250));
    // The server answers the resize in its own time: wait for it, not for a while.
    const auto settlesAt = [&](const QRect& geometry) {
        return QTest::qWaitFor([&] { return form->windowHandle()->geometry() == geometry; }, kGenerous);
    };
    Click(form->ImageMore);
    EXPECT_TRUE(settlesAt(QRect(387, 243, 477, 297))) << form->windowHandle()->geometry().width();
    Click(form->ImageMore);
    EXPECT_TRUE(settlesAt(QRect(387, 243, 244, 250))) << form->windowHandle()->geometry().width();
}

TEST_F(X11, ScreenshotsOfBothViews) {
    Screenshot("compact");
    Click(form->ImageMore);
    FillExample();
    BoxAnswerer answerer;
    Click(form->BtnOK);
    Click(form->BtnAddOK);
    ASSERT_EQ(form->LabelRateBi->text(), QStringLiteral("4"));
    ASSERT_EQ(answerer.Seen().size(), 0u);
    Screenshot("expanded");

    // The tool tip over the picture, with the window around it.
    QTest::mouseMove(form->ImageMore, form->ImageMore->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kGenerous));
    Screenshot("tooltip", form->frameGeometry().adjusted(0, 0, 120, 60));
}

TEST_F(X11, FocusComesBackAfterABox) {
    form->BtnOK->setFocus(Qt::TabFocusReason);
    BoxAnswerer answerer(Qt::Key_Escape);
    Press(Qt::Key_Return); // every field empty: the message box
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FocusName() == QLatin1String("BtnOK"); }, kGenerous));
}

// A desktop whose panels take the top and the left of the screen: its work
// area (_NET_WORKAREA, set by tests/with-work-area.sh) is narrower than the
// screen. The box's text still wraps at half the whole screen's width.
class X11WorkArea : public X11 {};

TEST_F(X11WorkArea, TheBoxWrapsAtHalfTheScreensWidthNotTheWorkAreas) {
    const QRect screen = form->screen()->geometry();
    const QRect work = form->screen()->availableGeometry();
    ASSERT_LT(work.width(), screen.width()) << "the work area is as wide as the screen: run by app.x11_work_area";
    int width = 0;
    BoxAnswerer answerer(Qt::Key_Return, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return QStringLiteral("no box");
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (dynamic_cast<const gbt4334::BoxText*>(label) == nullptr || !label->isVisible()) continue;
            width = label->contentsRect().width();
            return label->text();
        }
        return QStringLiteral("no text");
    });
    // One word longer than a line: each line but the last is broken inside
    // it, as long as a line can be, within a character.
    const std::string word(800, 'a');
    form->ShowMessage(word);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].whileOpen, QString::fromStdString(word));
    EXPECT_LE(width, screen.width() / 2);
    EXPECT_GT(width, work.width() / 2) << "wrapped at half the work area's width";
}

// Under Qt's high-DPI scaling the window and its controls grow together.
class Scaled : public WindowTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2")) {
            GTEST_SKIP() << "needs QT_SCALE_FACTOR=2; run by the test app.scaled";
        }
        WindowTest::SetUp();
    }
};

TEST_F(Scaled, WindowAndControlsScaleTogether) {
    for (const bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "expanded" : "compact");
        if (expanded) Click(form->ImageMore);
        EXPECT_EQ(form->devicePixelRatio(), 2.0);
        const QSize logical = expanded ? QSize(477, 297) : QSize(244, 250);
        EXPECT_EQ(form->size(), logical);
        const QPixmap window = form->grab();
        EXPECT_EQ(window.size(), logical * 2) << "the window is not drawn at twice its size";
        // The widest control ends inside the window, at twice its place.
        const QRect rate = form->EditRate->geometry().translated(form->GroupBoxCaculator->pos());
        EXPECT_TRUE(QRect(QPoint(0, 0), logical).contains(rate));
        EXPECT_EQ(form->EditRate->grab().size(), QSize(134, 21) * 2);
    }
}

// The separator comes from the user's locale: the comma here.
class CommaLocale : public WindowTest {
protected:
    void SetUp() override {
        if (QLocale::system().decimalPoint() != QLatin1String(",")) {
            GTEST_SKIP() << "needs a locale with a decimal comma; run by the test app.comma_locale";
        }
        WindowTest::SetUp();
    }
};

TEST_F(CommaLocale, FieldsAreReadAndWrittenWithTheComma) {
    EXPECT_EQ(form->DecimalSeparator(), ',');
    const char* texts[] = {"25", "2", "30", "10", "10,45", "10,4", "10,5", "2", "2"};
    QLineEdit* fields[] = {form->EditOD, form->EditWT, form->EditLong, form->EditWidth, form->EditWeight2,
                           form->EditWeight3, form->EditWeight1, form->EditTime2, form->EditTime1};
    for (int i = 0; i < 9; ++i) fields[i]->setText(QLatin1String(texts[i]));
    BoxAnswerer answerer;
    Click(form->BtnOK);
    EXPECT_EQ(answerer.Seen().size(), 0u);
    EXPECT_EQ(form->EditRate->text(), QStringLiteral("31,46/31,46"));

    // A LocaleChange makes the window read the separator again.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form.get(), &change);
    EXPECT_EQ(form->DecimalSeparator(), gbt4334::DecimalSeparatorOf(QLocale::system()));
}

} // namespace
