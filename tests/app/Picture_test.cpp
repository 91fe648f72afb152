// The picture of ImageMore: the committed GIF's structure and drawing, read
// back with giflib; how the picture acts as a button; its tool tip.
#include "WindowFixture.h"

#include <gif_lib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, GifCloser>;

Gif ReadPicture() {
    int error = 0;
    Gif gif(DGifOpenFileName(PICTURE_GIF, &error));
    if (!gif) {
        ADD_FAILURE() << "cannot open " << PICTURE_GIF << ": " << GifErrorString(error);
        return gif;
    }
    if (DGifSlurp(gif.get()) == GIF_ERROR) {
        ADD_FAILURE() << "cannot read " << PICTURE_GIF << ": " << GifErrorString(gif->Error);
        return {};
    }
    return gif;
}

QColor ColourAt(const SavedImage& frame, int x, int y) {
    const GifColorType c = frame.ImageDesc.ColorMap->Colors[frame.RasterBits[y * frame.ImageDesc.Width + x]];
    return {c.Red, c.Green, c.Blue};
}

TEST(Picture, FourIdenticalFramesEachWithItsOwnColourTable) {
    const Gif gif = ReadPicture();
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->SWidth, 20);
    EXPECT_EQ(gif->SHeight, 20);
    EXPECT_EQ(gif->SColorMap, nullptr) << "a global colour table";
    ASSERT_EQ(gif->ImageCount, 4);
    const SavedImage& first = gif->SavedImages[0];
    for (int i = 0; i < gif->ImageCount; ++i) {
        SCOPED_TRACE(i);
        const SavedImage& frame = gif->SavedImages[i];
        const GifImageDesc& desc = frame.ImageDesc;
        EXPECT_EQ(desc.Left, 0);
        EXPECT_EQ(desc.Top, 0);
        EXPECT_EQ(desc.Width, 20);
        EXPECT_EQ(desc.Height, 20);
        ASSERT_NE(desc.ColorMap, nullptr) << "no colour table of its own";
        // The same content: every pixel the same colour as in the first frame.
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) ASSERT_EQ(ColourAt(frame, x, y), ColourAt(first, x, y)) << x << "," << y;
        }
    }
}

TEST(Picture, CornersTransparentDelayZeroAndNoLoopExtension) {
    const Gif gif = ReadPicture();
    ASSERT_TRUE(gif);
    // No application extension (the loop count lives in one) anywhere.
    for (int i = 0; i < gif->ExtensionBlockCount; ++i) EXPECT_NE(gif->ExtensionBlocks[i].Function, APPLICATION_EXT_FUNC_CODE);
    for (int i = 0; i < gif->ImageCount; ++i) {
        SCOPED_TRACE(i);
        const SavedImage& frame = gif->SavedImages[i];
        for (int j = 0; j < frame.ExtensionBlockCount; ++j) {
            EXPECT_NE(frame.ExtensionBlocks[j].Function, APPLICATION_EXT_FUNC_CODE);
        }
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, 0);
        ASSERT_NE(control.TransparentColor, NO_TRANSPARENT_COLOR);
        // The corners, and nothing else, are transparent; their colour is white.
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool corner = (x == 0 || x == 19) && (y == 0 || y == 19);
                EXPECT_EQ(frame.RasterBits[y * 20 + x] == control.TransparentColor, corner) << x << "," << y;
            }
        }
        const GifColorType t = frame.ImageDesc.ColorMap->Colors[control.TransparentColor];
        EXPECT_EQ(QColor(t.Red, t.Green, t.Blue), QColor(Qt::white));
    }
}

TEST(Picture, DrawnLikeARaisedButtonWithACog) {
    const Gif gif = ReadPicture();
    ASSERT_TRUE(gif);
    const SavedImage& frame = gif->SavedImages[0];
    const QColor light(0xC3, 0xC3, 0xC3), dark(0x97, 0x97, 0x97);
    for (int i = 1; i < 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ColourAt(frame, i, 0), light);  // top
        EXPECT_EQ(ColourAt(frame, 0, i), light);  // left
        EXPECT_EQ(ColourAt(frame, i, 19), dark);  // bottom
        EXPECT_EQ(ColourAt(frame, 19, i), dark);  // right
    }
    // The face: white at the top left, pale peach at the bottom right.
    EXPECT_EQ(ColourAt(frame, 1, 1), QColor(Qt::white));
    const QColor peach = ColourAt(frame, 18, 18);
    EXPECT_NEAR(peach.red(), 0xEF, 4);
    EXPECT_NEAR(peach.green(), 0xC8, 4);
    EXPECT_NEAR(peach.blue(), 0xB2, 4);
    // The darkest colour of the picture is the dark orange-brown of the dot
    // at the lower right, and it appears only there.
    int darkest = 256 * 3;
    QColor darkestColour;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QColor c = ColourAt(frame, x, y);
            if (c.red() + c.green() + c.blue() < darkest) {
                darkest = c.red() + c.green() + c.blue();
                darkestColour = c;
            }
        }
    }
    EXPECT_EQ(darkestColour, QColor(0xA7, 0x54, 0x24));
    int dots = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (ColourAt(frame, x, y) != darkestColour) continue;
            ++dots;
            EXPECT_GT(x, 10);
            EXPECT_GT(y, 10);
        }
    }
    EXPECT_GT(dots, 0);
    // A pale centre: lighter than the ring of dots around it.
    const QColor centre = ColourAt(frame, 9, 9);
    EXPECT_GT(centre.red() + centre.green() + centre.blue(), 3 * 0xE0);
}

TEST(Picture, FileIsAGif89WithoutAGlobalTable) {
    std::ifstream file(PICTURE_GIF, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 13u);
    EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]) & 0x80, 0) << "global colour table flag";
    EXPECT_EQ(bytes.find("NETSCAPE"), std::string::npos);
}

// The picture as a button.
class PictureTest : public WindowTest {};

TEST_F(PictureTest, ClickSwitchesTheViewAndKeepsTheCorner) {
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
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(30, 30));
         }, false},
        {"right button", [&](QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, inside); }, false},
        {"double click: the second press runs nothing", [&](QWidget* w) {
             // What a widget receives of a double click. (QTest::mouseDClick
             // sends the double-click event alone.)
             for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                 const bool down = type != QEvent::MouseButtonRelease;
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
        if (object->inherits("QTipLabel")) {
            if (event->type() == QEvent::Show) shown = clock_.elapsed();
            if (event->type() == QEvent::Hide) hidden = clock_.elapsed();
        }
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
        QTest::mouseMove(form.get(), QPoint(2, 2));
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

        TipClock tip;
        const qint64 arrived = tip.Now();
        QTest::mouseMove(form->ImageMore, form->ImageMore->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip.shown >= 0; }, 5000));
        EXPECT_GE(tip.shown - arrived, TImage::kHintPause);
        EXPECT_LT(tip.shown - arrived, TImage::kHintPause + 1500);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("点击增加敏化处理及腐蚀速率比值计算"));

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
