// SPDX-License-Identifier: MIT
#include "BoxText.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace gbt4334 {
namespace {

// Far wider than any screen: the text's natural width, one line per line break.
constexpr int kUnbounded = 1 << 20;

// A line break in the text ends a line, as it does in a label.
QString Displayed(QString text) { return text.replace(QLatin1Char('\n'), QChar::LineSeparator); }

} // namespace

// A wrapWidth of zero or less becomes 1, so the cap in sizeHint stays positive.
BoxText::BoxText(const QString& text, int wrapWidth, QWidget* parent)
    : QLabel(parent), wrapWidth_(std::max(wrapWidth, 1)) {
    // Set before the text, so that text resembling markup is not taken for rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Fills the caller's layout with positioned lines, which stay in it for drawing or reading
// afterwards. Leading goes between lines only: two lines of 13 pixels with a leading of 2 make 28.
QSize BoxText::Layout(QTextLayout& layout, int width) const {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.setFont(font());
    const qreal leading = fontMetrics().leading();
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (height > 0) height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // Rounded up: a width cut down by a fraction could make sizeHint's second pass wrap a line
    // that fits.
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height))};
}

// Lays out twice: unbounded for the natural width, then at that width capped by wrapWidth_ for the
// height. With a cap of 960, a text 300 wide keeps 300, while one 2400 wide wraps at 960.
QSize BoxText::sizeHint() const {
    QTextLayout natural(Displayed(text()));
    const int width = std::min(Layout(natural, kUnbounded).width(), wrapWidth_);
    QTextLayout wrapped(Displayed(text()));
    const QSize size = Layout(wrapped, width);
    const QMargins margins = contentsMargins();
    // Wrapping at blanks can leave every line shorter than the width; the full width is kept
    // because the height was measured for it.
    return {std::max(size.width(), width) + margins.left() + margins.right(),
            size.height() + margins.top() + margins.bottom()};
}

QSize BoxText::minimumSizeHint() const { return sizeHint(); }

bool BoxText::hasHeightForWidth() const { return true; }

// The margins come off before wrapping and go back onto the height; at least 1 pixel is left for
// the text.
int BoxText::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(Displayed(text()));
    return Layout(layout, std::max(width - margins.left() - margins.right(), 1)).height() + margins.top() +
           margins.bottom();
}

QStringList BoxText::Lines(int width) const {
    QTextLayout layout(Displayed(text()));
    Layout(layout, width);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Displayed swaps one character for one, so the layout's positions also fit the unchanged
        // text().
        lines << text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

void BoxText::paintEvent(QPaintEvent* /*event*/) {
    const QRect area = contentsRect();
    QTextLayout layout(Displayed(text()));
    // Wraps at the width the widget really has, which may differ from sizeHint's.
    const QSize size = Layout(layout, area.width());
    QPoint at = area.topLeft();
    // Beside the taller icon a short text stands in the middle, as a label's.
    if (alignment().testFlag(Qt::AlignVCenter) && size.height() < area.height()) {
        // A text 16 high in an area of 40 moves down 12; a taller one starts at the top.
        at.ry() += (area.height() - size.height()) / 2;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, at);
}

} // namespace gbt4334
