// SPDX-License-Identifier: MIT
#include "Image.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolTip>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // a move restarts the rest before the tool tip
    hintTimer_.setSingleShot(true);
    hintTimer_.setTimerType(Qt::PreciseTimer);
    hintTimer_.setInterval(kHintPause);
    connect(&hintTimer_, &QTimer::timeout, this, &TImage::ShowHint);
    hideTimer_.setSingleShot(true);
    hideTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setInterval(kHintHidePause);
    connect(&hideTimer_, &QTimer::timeout, this, &TImage::EndHint);
}

void TImage::SetPicture(const QImage& image) {
    setPixmap(QPixmap::fromImage(image));
    resize(image.size());
}

bool TImage::event(QEvent* event) {
    // Qt asks for the tool tip after its own pause; ours has its own timing.
    if (event->type() == QEvent::ToolTip) {
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void TImage::enterEvent(QEnterEvent* event) {
    pointer_ = event->globalPosition();
    hintDone_ = false;
    hintTimer_.start();
    QLabel::enterEvent(event);
}

void TImage::leaveEvent(QEvent* event) {
    EndHint();
    QLabel::leaveEvent(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->globalPosition();
    if (!hintDone_) hintTimer_.start();
    QLabel::mouseMoveEvent(event);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    EndHint();
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: no click follows its release.
    pressed_ = false;
    event->accept();
}

void TImage::ShowHint() {
    hintDone_ = true;
    if (toolTip().isEmpty()) return;
    // Qt's own expiry runs on a coarse timer that may fire early: it is set
    // well past ours, which decides.
    QToolTip::showText(pointer_.toPoint(), toolTip(), this, rect(), 2 * kHintHidePause);
    hideTimer_.start();
}

void TImage::EndHint() {
    hintTimer_.stop();
    hideTimer_.stop();
    hintDone_ = true;
    // QToolTip::hideText lets the tip linger for another 300 ms; it goes now.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) widget->hide();
    }
}
