// SPDX-License-Identifier: MIT
// The window as laid out: every control's kind, place, size, caption, font,
// visibility and enabled state, in both views.
#include "WindowFixture.h"

#include <algorithm>

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum class Shown { Always, Expanded }; // in which views the control is seen

// One row of the expected layout. Name and parent are object names, and the geometry is relative
// to the parent: EditOD at (48, 16) inside GroupBoxInfo at (8, 8) stands at (56, 24) in the
// window.
struct Control {
    const char* name;
    const char* parent; // the group box, or "Form1"
    const char* kind;   // the class that behaves as the control's kind
    QRect geometry;     // left, top, width, height in the parent
    const char* caption;
    bool bold;
    bool enabled;
    Shown shown;
};

constexpr auto A = Shown::Always;
constexpr auto E = Shown::Expanded;

// In the order the window creates them.
const Control kControls[] = {
    {"GroupBoxInfo", "Form1", "QGroupBox", {8, 8, 228, 69}, "交货状态试样信息", false, true, A},
    {"LabeOD", "GroupBoxInfo", "QLabel", {16, 19, 24, 13}, "外径", false, true, A},
    {"LabelWT", "GroupBoxInfo", "QLabel", {128, 19, 24, 13}, "壁厚", false, true, A},
    {"LabelLong", "GroupBoxInfo", "QLabel", {16, 46, 24, 13}, "长度", false, true, A},
    {"LabelWidth", "GroupBoxInfo", "QLabel", {128, 46, 24, 13}, "宽度", false, true, A},
    {"EditOD", "GroupBoxInfo", "QLineEdit", {48, 16, 57, 21}, "", false, true, A},
    {"EditWT", "GroupBoxInfo", "QLineEdit", {160, 16, 57, 21}, "", false, true, A},
    {"EditLong", "GroupBoxInfo", "QLineEdit", {48, 43, 57, 21}, "", false, true, A},
    {"EditWidth", "GroupBoxInfo", "QLineEdit", {160, 43, 57, 21}, "", false, true, A},

    {"GroupBoxCaculator", "Form1", "QGroupBox", {8, 78, 228, 163}, "交货状态试验结果", false, true, A},
    {"LabelWeight3", "GroupBoxCaculator", "QLabel", {16, 72, 54, 13}, "第3次称重", false, true, A},
    {"LabelWeight2", "GroupBoxCaculator", "QLabel", {16, 45, 54, 13}, "第2次称重", false, true, A},
    {"LabelWeight1", "GroupBoxCaculator", "QLabel", {16, 18, 54, 13}, "第1次称重", false, true, A},
    {"LabelTime1", "GroupBoxCaculator", "QLabel", {135, 18, 30, 13}, "周期1", false, true, A},
    {"LabelTime2", "GroupBoxCaculator", "QLabel", {135, 45, 30, 13}, "周期2", false, true, A},
    {"LabelRate", "GroupBoxCaculator", "QLabel", {16, 99, 61, 13}, "腐蚀速率=", true, true, A},
    {"ImageMore", "GroupBoxCaculator", "TImage", {197, 128, 20, 20}, "", false, true, A},
    {"EditWeight2", "GroupBoxCaculator", "QLineEdit", {81, 42, 48, 21}, "", false, true, A},
    {"EditWeight3", "GroupBoxCaculator", "QLineEdit", {81, 69, 48, 21}, "", false, true, A},
    {"EditWeight1", "GroupBoxCaculator", "QLineEdit", {81, 15, 48, 21}, "", false, true, A},
    {"EditTime2", "GroupBoxCaculator", "QLineEdit", {174, 42, 43, 21}, "", false, true, A},
    {"EditTime1", "GroupBoxCaculator", "QLineEdit", {174, 15, 43, 21}, "", false, true, A},
    {"EditRate", "GroupBoxCaculator", "QLineEdit", {83, 96, 134, 21}, "", true, false, A},
    {"BtnOK", "GroupBoxCaculator", "TButton", {16, 123, 75, 30}, "计  算", false, true, A},
    {"BtnClear", "GroupBoxCaculator", "TButton", {104, 123, 75, 30}, "清  空", false, true, A},

    {"GroupBoxAdd1", "Form1", "QGroupBox", {242, 8, 228, 69}, "敏化处理试样信息", false, true, E},
    {"Label1", "GroupBoxAdd1", "QLabel", {16, 19, 24, 13}, "外径", false, true, E},
    {"Label2", "GroupBoxAdd1", "QLabel", {128, 19, 24, 13}, "壁厚", false, true, E},
    {"Label3", "GroupBoxAdd1", "QLabel", {16, 46, 24, 13}, "长度", false, true, E},
    {"Label4", "GroupBoxAdd1", "QLabel", {128, 46, 24, 13}, "宽度", false, true, E},
    {"EditAddOD", "GroupBoxAdd1", "QLineEdit", {48, 16, 57, 21}, "", false, true, E},
    {"EditADdWT", "GroupBoxAdd1", "QLineEdit", {160, 16, 57, 21}, "", false, true, E},
    {"EditAddLong", "GroupBoxAdd1", "QLineEdit", {48, 43, 57, 21}, "", false, true, E},
    {"EditAddWidth", "GroupBoxAdd1", "QLineEdit", {160, 43, 57, 21}, "", false, true, E},

    {"GroupBoxAdd2", "Form1", "QGroupBox", {242, 78, 228, 163}, "敏化试样试验结果", false, true, E},
    {"Label5", "GroupBoxAdd2", "QLabel", {16, 72, 54, 13}, "第3次称重", false, true, E},
    {"Label6", "GroupBoxAdd2", "QLabel", {16, 45, 54, 13}, "第2次称重", false, true, E},
    {"Label7", "GroupBoxAdd2", "QLabel", {16, 18, 54, 13}, "第1次称重", false, true, E},
    {"Label8", "GroupBoxAdd2", "QLabel", {135, 18, 30, 13}, "周期1", false, true, E},
    {"Label9", "GroupBoxAdd2", "QLabel", {135, 45, 30, 13}, "周期2", false, true, E},
    {"Label10", "GroupBoxAdd2", "QLabel", {16, 99, 61, 13}, "腐蚀速率=", true, true, E},
    {"EditAddWeight2", "GroupBoxAdd2", "QLineEdit", {81, 42, 48, 21}, "", false, true, E},
    {"EditAddWeight3", "GroupBoxAdd2", "QLineEdit", {81, 69, 48, 21}, "", false, true, E},
    {"EditAddWeight1", "GroupBoxAdd2", "QLineEdit", {81, 15, 48, 21}, "", false, true, E},
    {"EditAddTime2", "GroupBoxAdd2", "QLineEdit", {174, 42, 43, 21}, "", false, true, E},
    {"EditAddTime1", "GroupBoxAdd2", "QLineEdit", {174, 15, 43, 21}, "", false, true, E},
    {"EditAddRate", "GroupBoxAdd2", "QLineEdit", {83, 96, 134, 21}, "", true, false, E},
    {"BtnAddOK", "GroupBoxAdd2", "TButton", {16, 123, 75, 30}, "计  算", false, true, E},
    {"BtnAddClear", "GroupBoxAdd2", "TButton", {132, 123, 75, 30}, "清  空", false, true, E},

    {"GroupBoxResult", "Form1", "QGroupBox", {8, 247, 462, 42}, "试验结果", false, true, E},
    {"Label13", "GroupBoxResult", "QLabel", {16, 20, 96, 13}, "腐蚀速率的比值＝", false, true, E},
    {"Label14", "GroupBoxResult", "QLabel", {234, 20, 216, 13}, "注：试验详细信息请参照GB/T4334.4 标准", false, true, E},
    {"LabelRateBi", "GroupBoxResult", "QLabel", {118, 20, 3, 13}, "", false, true, E},
};

// For line edits the caption is their text, so the empty captions in the table also state that the
// fields start empty. A widget of any other kind gives "?", which no row expects, so such a row
// fails.
QString Caption(const QWidget* w) {
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return QStringLiteral("?");
}

class LayoutTest : public WindowTest {
protected:
    // Every control of the table, checked in the view now shown.
    void CheckControls(bool expanded) {
        for (const Control& c : kControls) {
            SCOPED_TRACE(c.name);
            const auto* w = form->findChild<QWidget*>(QLatin1String(c.name));
            // ASSERT_NE returns from CheckControls, so a missing control ends the check here,
            // before its null pointer is used. The rows after it are then not checked.
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.parent));
            // inherits() also accepts derived classes, so a row may name the base class whose
            // behaviour counts. The class name in the message tells what the control really is.
            EXPECT_TRUE(w->inherits(c.kind)) << w->metaObject()->className();
            EXPECT_EQ(w->geometry(), c.geometry);
            EXPECT_EQ(Caption(w), QString::fromUtf8(c.caption));
            // The window's font: Tahoma, 11 pixels, bold where the row says.
            EXPECT_EQ(w->font().family(), QLatin1String("Tahoma"));
            // font() gives the family that was asked for, QFontInfo the one that was found.
            // Without this line a machine that lacks Tahoma would pass with a substitute, whose
            // text has other widths.
            EXPECT_EQ(QFontInfo(w->font()).family(), QLatin1String("Tahoma"));
            EXPECT_EQ(w->font().pixelSize(), 11);
            EXPECT_EQ(w->font().bold(), c.bold);
            EXPECT_EQ(w->isEnabled(), c.enabled);
            // A control inside a group box must not be hidden itself; it is to vanish and return
            // with its box. The boxes, whose parent is the form, are exempt, since the compact
            // view hides three of them.
            EXPECT_FALSE(w->isHidden() && w->parentWidget() != form.get()) << "hidden on its own";
            // isVisible() takes the parents into account, so EditAddOD counts as unseen while
            // GroupBoxAdd1 is hidden. Controls marked Always must be seen in both views.
            EXPECT_EQ(w->isVisible(), c.shown == Shown::Always || expanded);
        }
    }
};

TEST_F(LayoutTest, CompactViewAtStart) {
    EXPECT_FALSE(form->MoreVisible);
    // The space at the end of the title is part of the comparison.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("GB/T4334.4 By Ruvo "));
    // The small size alone would not keep the other boxes out of sight: GroupBoxAdd1 starts at
    // 242, within the width of 244, and GroupBoxResult at 247, within the height of 250. They have
    // to be hidden as well, which CheckControls(false) verifies.
    EXPECT_EQ(form->size(), QSize(244, 250));
    CheckControls(false);
}

TEST_F(LayoutTest, ExpandedView) {
    Click(form->ImageMore);
    ASSERT_TRUE(form->MoreVisible);
    // The right-hand boxes end at 242 + 228 = 470 and the lowest one at 247 + 42 = 289, which
    // leaves margins of 7 and 8 pixels. The same table serves both views, so expanding must not
    // move any control.
    EXPECT_EQ(form->size(), QSize(477, 297));
    CheckControls(true);
}

TEST_F(LayoutTest, EveryControlIsInTheTable) {
    // Nothing the form creates is missing from the table or extra to it.
    QStringList names;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        // Widgets without a name, and those whose names begin with qt_, the prefix Qt gives to its
        // internal widgets, are not the form's own controls and stay out of the comparison.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) names << w->objectName();
    }
    QStringList expected;
    for (const Control& c : kControls) expected << QLatin1String(c.name);
    // Sorting makes the comparison independent of the order in which findChildren() returns the
    // widgets. Duplicates remain, so a name used twice by the form also fails.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST_F(LayoutTest, WindowCannotBeResizedOrMaximized) {
    for (bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "expanded" : "compact");
        if (expanded) Click(form->ImageMore);
        // Equal limits fix the size, and the next line ties them to the view now shown. Expanding
        // has to move the limits too: if they stayed at 244 x 250, the window could not grow to
        // 477 x 297.
        EXPECT_EQ(form->minimumSize(), form->maximumSize());
        EXPECT_EQ(form->minimumSize(), form->size());
        const Qt::WindowFlags flags = form->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    }
}

TEST_F(LayoutTest, ResultFieldsShowTheirTextBoldInGrey) {
    for (const QLineEdit* rate : {form->EditRate, form->EditAddRate}) {
        SCOPED_TRACE(rate->objectName().toStdString());
        EXPECT_FALSE(rate->isEnabled());
        EXPECT_TRUE(rate->font().bold());
        // The fields are disabled, so the Disabled group of the palette is the one they are drawn
        // with; a colour set for the Active group alone would not show.
        EXPECT_EQ(rate->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    }
    // A grey that the form gives them, not the style's usual disabled text.
    EXPECT_NE(form->EditOD->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
}

// How much ink a text leaves in a font: the summed darkness of its pixels.
long Ink(const QFont& font, const QString& text) {
    // The label is not shown on screen. adjustSize() gives it the room its text needs in this
    // font, so grab() draws the text without clipping it, also when bold makes it wider.
    QLabel label(text);
    label.setFont(font);
    label.adjustSize();
    const QImage image = label.grab().toImage();
    long ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        // A white pixel adds 0 and a black one 255, with the greys of smoothed edges in between. A
        // background that is not pure white adds a little for each pixel, so the area of the label
        // counts too.
        for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
}

TEST_F(LayoutTest, BoldTextLooksBold) {
    // Latin, digits and Chinese: the window's font and the CJK fallback.
    for (const char* text : {"31.46/31.46", "Rate=", "腐蚀速率"}) {
        SCOPED_TRACE(text);
        const long regular = Ink(form->EditOD->font(), QString::fromUtf8(text));
        const long bold = Ink(form->EditRate->font(), QString::fromUtf8(text));
        // Asking for bold is not enough, the strokes must come out heavier: with 1000 for the
        // regular text, the bold one needs more than 1250. If a fallback font had no bold face and
        // none were imitated, both sums would be about equal and the test would fail.
        EXPECT_GT(bold, regular * 5 / 4);
    }
}

// The caption stands in the frame's top edge: the frame's top line runs
// between the caption's top and bottom, above the first row of fields (16
// pixels down), not under the caption where the fields would sit on it.
TEST_F(LayoutTest, GroupBoxFrameRunsThroughTheCaption) {
    // Expanded first, so that the three boxes hidden in the compact view are also laid out and
    // shown when they are grabbed.
    Click(form->ImageMore);
    for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage image = box->grab().toImage();
        // The background is sampled from each box itself, in the middle and three rows up from the
        // bottom, so the thresholds below are relative to the colour the box really has.
        const int background = qGray(image.pixel(image.width() / 2, image.height() - 3));
        // A difference of more than 12 grey levels, lighter or darker, counts as the frame, which
        // is enough to find a pale line.
        const auto differs = [&](int x, int y) { return qAbs(qGray(image.pixel(x, y)) - background) > 12; };

        // Down the column 5 pixels left of the right edge, clear of the fields.
        int line = -1;
        // The scan stops at the first row that differs, which is the top line of the frame. If
        // there is none, line stays -1 and the comparison with top fails.
        for (int y = 0; y < image.height() && line < 0; ++y) {
            if (differs(image.width() - 5, y)) line = y;
        }
        // The rows the caption's text inks, over its first characters.
        int top = image.height();
        // These start values are the wrong way round on purpose: if no caption is found, top is
        // the image height and no line can lie below it, so the test fails.
        int bottom = -1;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The text has to be more than 80 levels darker than the background, far more than
                // the 12 asked of the frame, so that a pale frame line within these 40 x 20 pixels
                // is not taken for text.
                if (qGray(image.pixel(x, y)) < background - 80) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // Both comparisons are strict. With a caption inking rows 3 to 13, a frame line in row 8
        // passes, while one in row 3 or row 13 fails.
        EXPECT_GT(line, top);
        EXPECT_LT(line, bottom);
        EXPECT_LT(line, 16);
    }
}

TEST_F(LayoutTest, CalculateButtonsCaptionInBlack) {
    for (const QPushButton* button : {static_cast<QPushButton*>(form->BtnOK), static_cast<QPushButton*>(form->BtnAddOK)}) {
        EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    }
}

TEST_F(LayoutTest, PictureIsShownStillAndOpaqueAtItsOwnSize) {
    const QPixmap pixmap = form->ImageMore->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    const QImage image = pixmap.toImage();
    EXPECT_EQ(image.size(), QSize(20, 20));
    // Without an alpha channel the corners hold a real colour, and the picture looks the same
    // whatever lies behind it.
    EXPECT_FALSE(image.hasAlphaChannel());
    // The transparent corners show the white of the colour table, not the window's colour.
    for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)}) {
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));
    }
    // A plain white square would pass the corner checks. These two pixels, one on the top edge and
    // one on the right edge, have different greys, so they also fail if the picture is blank or
    // turned.
    EXPECT_EQ(image.pixelColor(5, 0), QColor(0xC3, 0xC3, 0xC3));
    EXPECT_EQ(image.pixelColor(19, 5), QColor(0x97, 0x97, 0x97));
}

TEST_F(LayoutTest, OnlyThePictureHasAToolTip) {
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        SCOPED_TRACE(w->objectName().toStdString());
        if (w == form->ImageMore) {
            EXPECT_EQ(w->toolTip(), QStringLiteral("点击增加敏化处理及腐蚀速率比值计算"));
        } else {
            EXPECT_TRUE(w->toolTip().isEmpty());
        }
    }
    // findChildren() does not return the form itself, so its tool tip is checked apart. One set
    // there would also appear over child widgets that have none of their own.
    EXPECT_TRUE(form->toolTip().isEmpty());
}

TEST_F(LayoutTest, RatioLabelGrowsToTheRightWithItsText) {
    // The label starts out empty and 3 pixels wide, at (118, 20). It has to grow with its text,
    // because at that width a ratio would be cut off.
    const QRect before = form->LabelRateBi->geometry();
    form->SetText(calc::Field::LabelRateBi, "4");
    const QRect four = form->LabelRateBi->geometry();
    form->SetText(calc::Field::LabelRateBi, "123456.78");
    const QRect longer = form->LabelRateBi->geometry();

    for (const QRect& r : {four, longer}) {
        // The left edge must stay put, since the label follows the caption Label13, which ends at
        // 16 + 96 = 112. Growth to the right has room up to Label14 at 234.
        EXPECT_EQ(r.topLeft(), before.topLeft());
        EXPECT_EQ(r.height(), before.height());
    }
    const QFontMetrics metrics(form->LabelRateBi->font());
    EXPECT_GE(four.width(), metrics.horizontalAdvance(QStringLiteral("4")));
    EXPECT_GE(longer.width(), metrics.horizontalAdvance(QStringLiteral("123456.78")));
    EXPECT_GT(longer.width(), four.width());
}

TEST_F(LayoutTest, LabelsFitTheirText) {
    // A label sizes itself to its text: none may clip its caption.
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        // ImageMore is a QLabel too, but shows a picture instead of text. An empty label, such as
        // LabelRateBi at the start, has nothing to fit.
        if (label == form->ImageMore || label->text().isEmpty()) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        // The text is measured in the label's own font, so the bold LabelRate and Label10 are held
        // to their greater width.
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
}

} // namespace
