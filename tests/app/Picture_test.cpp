// SPDX-License-Identifier: MIT
// The picture of ImageMore: how it acts as a button; its tool tip. (The GIF
// file itself is tested in tests/res.)
#include "WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <functional>

namespace {

// The picture as a button.
class PictureTest : public WindowTest {};

TEST_F(PictureTest, ClickSwitchesTheViewAndKeepsTheCorner) {
    // pos() is the corner of the outer frame, so the window has to grow to the right and
    // downwards, and shrink back the same way.
    const QPoint corner = form->pos();
    Click(form->ImageMore);
    EXPECT_TRUE(form->MoreVisible);
    EXPECT_EQ(form->pos(), corner);
    Click(form->ImageMore);
    EXPECT_FALSE(form->MoreVisible);
    EXPECT_EQ(form->pos(), corner);
}

TEST_F(PictureTest, OnlyAPressAndReleaseOverThePictureClick) {
    const QPoint inside = form->ImageMore->rect().center();
    struct Case {
        const char* what;
        std::function<void(QWidget*)> act;
        bool expanded;
    };
    const Case cases[] = {
        {"release outside", [&](QWidget* w) {
             QTest::mousePress(w, Qt::LeftButton, {}, inside);
             // The point (30, 30) lies outside the 20 x 20 picture, yet the event still goes to
             // the picture, just as a pressed widget keeps receiving the mouse until the release.
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(30, 30));
         }, false},
        {"right button", [&](QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, inside); }, false},
        {"double click: the second press runs nothing", [&](QWidget* w) {
             // What a widget receives of a double click. (QTest::mouseDClick
             // sends the double-click event alone.)
             for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                 // The first press and release expand the view. If the double-click press and its
                 // release ran the command again, the view would be compact once more and the row,
                 // which expects it expanded, would fail.
                 const bool down = type != QEvent::MouseButtonRelease;
                 // The button named is the one that changed, while the next argument gives those
                 // still held down after the event. On a release that is none.
                 QMouseEvent event(type, inside, w->mapToGlobal(QPointF(inside)), Qt::LeftButton,
                                   down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(w, &event);
             }
         }, true},
        {"press and release inside", [&](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, inside); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(form->MoreVisible);
        c.act(form->ImageMore);
        EXPECT_EQ(form->MoreVisible, c.expanded);
        // Each row expects to start in the compact view, so a row that expanded it has to collapse
        // it again.
        if (form->MoreVisible) Click(form->ImageMore);
    }
}

TEST_F(PictureTest, NeverTakesTheFocus) {
    Type(form->EditWT, QStringLiteral("2"));
    Click(form->ImageMore);
    EXPECT_EQ(FocusName(), QStringLiteral("EditWT"));
    EXPECT_EQ(form->ImageMore->focusPolicy(), Qt::NoFocus);
}

// Notes when the tool tip's window shows and hides, on one clock.
class TipClock : public QObject {
public:
    // A filter on the application sees the events of other objects too, which is how the tip's
    // window is caught although the test does not create it. The value -1 means that the event has
    // not come yet.
    TipClock() {
        clock_.start();
        qApp->installEventFilter(this);
    }
    ~TipClock() override { qApp->removeEventFilter(this); }
    qint64 Now() const { return clock_.elapsed(); }
    qint64 shown = -1;
    qint64 hidden = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The tip's window is of a class internal to Qt, so it is recognised by its class name.
        if (object->inherits("QTipLabel")) {
            if (event->type() == QEvent::Show) shown = clock_.elapsed();
            if (event->type() == QEvent::Hide) hidden = clock_.elapsed();
        }
        // Returning false passes the event on, so watching the tip does not change how it behaves.
        return false;
    }

private:
    QElapsedTimer clock_;
};

// The tool tip shows after 500 ms of rest and hides after 2500 ms. Timers
// never fire early, so the lower bounds are exact; the upper bounds allow for
// a loaded machine.
TEST_F(PictureTest, ToolTipShowsAfterRestAndHidesAfterItsTime) {
    for (const bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "expanded" : "compact");
        if (expanded) Click(form->ImageMore);
        // The pointer has to leave the picture, and a tip from the first round has to be gone,
        // before a new rest can be timed.
        QTest::mouseMove(form.get(), QPoint(2, 2));
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

        TipClock tip;
        // Read before the pointer moves, so the measured time can come out longer than the pause
        // but not shorter. With a pause of 500 ms, results from 500 to 1999 ms pass.
        const qint64 arrived = tip.Now();
        QTest::mouseMove(form->ImageMore, form->ImageMore->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip.shown >= 0; }, 5000));
        EXPECT_GE(tip.shown - arrived, TImage::kHintPause);
        EXPECT_LT(tip.shown - arrived, TImage::kHintPause + 1500);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("点击增加敏化处理及腐蚀速率比值计算"));

        // The wait is longer than the upper bound below, so a tip that hides somewhat late fails
        // on its measured time and not on the wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip.hidden >= 0; }, 10000));
        EXPECT_GE(tip.hidden - tip.shown, TImage::kHintHidePause);
        EXPECT_LT(tip.hidden - tip.shown, TImage::kHintHidePause + 1500);
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

TEST_F(PictureTest, ToolTipHidesWhenThePointerLeaves) {
    QTest::mouseMove(form.get(), QPoint(2, 2));
    QTest::mouseMove(form->ImageMore, form->ImageMore->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    QTest::mouseMove(form.get(), QPoint(2, 2));
    // Checked without waiting: the tip must go as soon as the pointer leaves, not when its time
    // runs out.
    EXPECT_FALSE(QToolTip::isVisible()) << "still shown after the pointer left";
}

TEST_F(PictureTest, NoToolTipOverOtherControls) {
    // Longer than Qt's own wake-up delay of 700 ms.
    for (QWidget* w : {static_cast<QWidget*>(form->LabelRate), static_cast<QWidget*>(form->EditOD),
                       static_cast<QWidget*>(form->BtnOK)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QTest::mouseMove(w, w->rect().center());
        QTest::qWait(900);
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

} // namespace
