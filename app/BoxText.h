// SPDX-License-Identifier: MIT
// The text of the message box and the error box. It wraps within a width
// given by the box (half the screen's), at blanks where it can and inside a
// word only where a word is longer than a line: QLabel's own wrapping never
// breaks a word, so an unbroken text widened the box beyond the screen and
// was cut. The text itself is never changed: text() and what screen readers
// read are exactly the box's text.
#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

namespace gbt4334 {

class BoxText : public QLabel {
public:
    BoxText(const QString& text, int wrapWidth, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // The text of each line, laid out in lines of `width` pixels.
    QStringList Lines(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of `width` pixels; returns the size it covers.
    QSize Layout(QTextLayout& layout, int width) const;

    int wrapWidth_;
};

} // namespace gbt4334
