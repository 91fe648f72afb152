// SPDX-License-Identifier: MIT
// A still picture that acts as a small button without ever taking the focus.
//
// A click is a press of the left button and its release over the picture: a
// release outside runs nothing, and the second press of a double click runs
// nothing either. The tool tip (the widget's toolTip) shows after the pointer
// has rested on the picture for kHintPause and hides after kHintHidePause or
// when the pointer leaves; Qt's own tool-tip timing is not used.
#pragma once

#include "form/Window.h"

#include <QLabel>
#include <QPointF>
#include <QTimer>

class QImage;

class TImage : public QLabel {
    Q_OBJECT

public:
    static constexpr int kHintPause = form::kHintPause;         // ms of rest before the tool tip shows
    static constexpr int kHintHidePause = form::kHintHidePause; // ms the tool tip stays

    explicit TImage(QWidget* parent = nullptr);

    // Shows the image still, at its own size.
    void SetPicture(const QImage& image);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowHint();
    void EndHint();

    QTimer hintTimer_;         // the rest before the tool tip shows
    QTimer hideTimer_;         // how long it stays
    QPointF pointer_;          // where the pointer rests, in global coordinates
    bool hintDone_ = false;    // shown (or cancelled) since the pointer came in
    bool pressed_ = false;     // the left button went down over the picture
};
