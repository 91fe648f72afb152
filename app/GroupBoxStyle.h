// SPDX-License-Identifier: MIT
// Group boxes drawn as on the desktop the window was laid out for: an etched
// frame whose top line runs through the middle of the caption, the caption
// indented and interrupting the line. Qt's Fusion style draws the caption
// above the frame instead, which puts the frame's top line a caption's
// height lower, right under the first row of fields (16 pixels from the
// group box's top).
#pragma once

#include <QProxyStyle>

class TGroupBoxStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int kCaptionIndent = 8; // from the group box's left edge to its caption

    // Wraps the application's style.
    TGroupBoxStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
