// SPDX-License-Identifier: MIT
#include "Dpi.h"

#include "SystemLibrary.h"

namespace gbt4334::win {

// Asks for the density from the most specific source to the most general, window, monitor, then
// screen; a missing function, a null window or a zero answer falls through to the next, so the
// result is always positive.
int DpiOf(HWND window) {
    // Windows 10: the density of the window's monitor.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up by name once and kept, null included, since an older user32 has no such export to
    // link against.
    static const auto getDpiForWindow =
        ProcedureOf<GetDpiForWindowFunction>(SystemModule(L"user32.dll"), "GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) return static_cast<int>(dpi);
    }
    // Windows 8.1: the effective density of the monitor, from shcore.
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor =
        ProcedureOf<GetDpiForMonitorFunction>(SystemModule(L"shcore.dll"), "GetDpiForMonitor");
    if (getDpiForMonitor != nullptr && window != nullptr) {
        constexpr int kEffectiveDpi = 0; // MDT_EFFECTIVE_DPI
        UINT x = 0, y = 0;
        if (SUCCEEDED(getDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y)) &&
            x != 0) {
            return static_cast<int>(x);
        }
    }
    // Windows 7 and 8: the system's.
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    // Without a usable answer sizes stay as laid out: at 96, Scaled(75) is (7200 + 48) / 96 = 75.
    return dpi > 0 ? dpi : kLaidOutDpi;
}

} // namespace gbt4334::win
