// SPDX-License-Identifier: MIT
#include "Placement.h"

#include "form/Window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace gbt4334 {

QPoint CentredPosition(const QRect& desktop, const QSize& outer) {
    const int left = desktop.width() / 2 + desktop.left() - outer.width() / 2;
    const int top = desktop.height() / 2 + desktop.top() - outer.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

QRect DesktopRect() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
    return desktop;
}

void CentreOnDesktop(QWidget& window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    // frameGeometry equals geometry until the window manager has told the
    // frame's size, which happens only after the window is shown.
    const QSize frame = window.frameGeometry().size();
    const form::Size compact = form::OuterSize(form::View::Compact);
    const QSize outer = frame != window.size() ? frame : QSize(compact.width, compact.height);
    window.move(CentredPosition(DesktopRect(), outer));
}

} // namespace gbt4334
