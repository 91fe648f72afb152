// SPDX-License-Identifier: MIT
// The window at the screen's density: every size of the description is laid
// out at 96 pixels per inch and scaled from there, so that nothing clips at
// 150 % or 200 %; at 96 the sizes are exactly the description's.
#pragma once

#include "form/Control.h"

#include <windows.h>

namespace gbt4334::win {

// The density the description's sizes are laid out at.
inline constexpr int kLaidOutDpi = 96;

// A length of the description at `dpi`, to the nearest pixel, halves away
// from zero (as MulDiv rounds).
constexpr int Scaled(int pixels, int dpi) {
    const long long product = static_cast<long long>(pixels) * dpi;
    const long long half = kLaidOutDpi / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / kLaidOutDpi);
}

// A rectangle by its edges, so that controls that touch or line up at 96
// still do at any density.
constexpr form::Rect Scaled(form::Rect rect, int dpi) {
    const int left = Scaled(rect.left, dpi);
    const int top = Scaled(rect.top, dpi);
    return {left, top, Scaled(rect.Right(), dpi) - left, Scaled(rect.Bottom(), dpi) - top};
}

constexpr form::Size Scaled(form::Size size, int dpi) { return {Scaled(size.width, dpi), Scaled(size.height, dpi)}; }

// Windows 10 (1703 on) asks the window, before it moves to a monitor of
// another density, what size it will take there; the headers for Windows 7
// do not name the message.
inline constexpr UINT kWmGetDpiScaledSize = 0x02E4;

// The density of the monitor the window is on (GetDpiForWindow on Windows
// 10, shcore's GetDpiForMonitor on 8.1), else the system's (Windows 7 and 8).
int DpiOf(HWND window);

} // namespace gbt4334::win
