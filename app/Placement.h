// SPDX-License-Identifier: MIT
// Where the window opens: centred on the desktop, the rectangle that bounds
// all monitors, at its first show and never again.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace gbt4334 {

// The top-left corner of a window of outer size `outer` centred on `desktop`:
//   left = desktop width div 2 + desktop left - window width div 2,
//   top  = desktop height div 2 + desktop top - window height div 2,
// each div dropping the remainder, then moved right or down to the desktop's
// edge if it lies beyond it. 1024 x 768 and 250 x 282 give (387, 243).
QPoint CentredPosition(const QRect& desktop, const QSize& outer);

// The bounding rectangle of all screens, in logical pixels.
QRect DesktopRect();

// Moves the not yet shown window to CentredPosition, taking its outer size
// where the frame is known and the compact view's outer size (the one the
// window has at its first show) where it is not. Does nothing where the
// program cannot place its windows (Wayland: the compositor does).
void CentreOnDesktop(QWidget& window);

} // namespace gbt4334
