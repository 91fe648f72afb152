// SPDX-License-Identifier: MIT
#include "GroupBoxStyle.h"

#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

// Places a group box's caption at a fixed indent and its frame's top line at the caption's middle,
// leaving other controls to the wrapped style. Drawing takes both rectangles from subControlRect,
// so the gap in the line follows the caption. The frame is painted first, then the base style
// draws what remains.
TGroupBoxStyle::TGroupBoxStyle() = default;

QRect TGroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl subControl, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox) return rect;
    if (subControl == SC_GroupBoxLabel) {
        rect.moveLeft(option->rect.left() + kCaptionIndent);
    } else if (subControl == SC_GroupBoxFrame) {
        // Only the vertical middle is needed, so the base's unindented rectangle will do: a
        // caption at top 0, 16 high, puts the line at 7. Without a caption the frame fills the
        // whole box.
        const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        rect = option->rect;
        if (!label.isEmpty()) rect.setTop(label.center().y());
    }
    return rect;
}

void TGroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (box->subControls & SC_GroupBoxFrame) {
        // The etched frame, with a gap of two pixels each side of the caption.
        const QRect frame = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
        QRegion clip(box->rect);
        if (!box->text.isEmpty()) {
            // A caption at 8, 40 wide, leaves 6 to 49 unpainted.
            clip -= subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget).adjusted(-2, 0, 2, 0);
        }
        painter->save();
        painter->setClipRegion(clip);
        qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
        // The clip must end here, since it excludes the very area the caption is drawn in.
        painter->restore();
    }
    QStyleOptionGroupBox caption = *box;
    // Without this the base style would add its own frame.
    caption.subControls = box->subControls & ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &caption, painter, widget);
}
