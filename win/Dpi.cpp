#include "Dpi.h"

namespace gbt4334::win {
namespace {

// A function of a system DLL by its name, or nullptr where this Windows has
// none: a program that imported it would not start on Windows 7.
template <typename Function>
Function Find(HMODULE module, const char* name) {
    const FARPROC found = module != nullptr ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace

int DpiOf(HWND window) {
    // Windows 10: the density of the window's monitor.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow =
        Find<GetDpiForWindowFunction>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) return static_cast<int>(dpi);
    }
    // Windows 8.1: the effective density of the monitor, from shcore.
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor =
        Find<GetDpiForMonitorFunction>(LoadLibraryW(L"shcore.dll"), "GetDpiForMonitor");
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
    return dpi > 0 ? dpi : kLaidOutDpi;
}

} // namespace gbt4334::win
