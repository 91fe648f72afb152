// SPDX-License-Identifier: MIT
// The window placed as Windows places it, for its tests under Wine. Windows
// gives and takes the rectangle and points of a top-level window's
// WINDOWPLACEMENT in workspace coordinates, whose origin is the corner of the
// work area of the window's monitor (a taskbar at the top or the left moves
// it); Wine uses the screen's. Built into the window, this defines the
// import pointers through which the program calls user32's
// GetWindowPlacement and SetWindowPlacement, so that its calls reach
// these, which convert around Wine's own.
#include <windows.h>

#include <initializer_list>

namespace {

using GetPlacement = BOOL(WINAPI*)(HWND, WINDOWPLACEMENT*);
using SetPlacement = BOOL(WINAPI*)(HWND, const WINDOWPLACEMENT*);

template <typename Function>
Function User32(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The work area's corner on the window's monitor, in screen coordinates.
POINT WorkspaceOrigin(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return {monitor.rcWork.left, monitor.rcWork.top};
}

// Moves the placement's rectangle and points (those set) by (dx, dy).
void Move(WINDOWPLACEMENT& placement, LONG dx, LONG dy) {
    OffsetRect(&placement.rcNormalPosition, dx, dy);
    for (POINT* point : {&placement.ptMinPosition, &placement.ptMaxPosition}) {
        if (point->x == -1 && point->y == -1) continue;
        point->x += dx;
        point->y += dy;
    }
}

BOOL WINAPI GetInWorkspace(HWND window, WINDOWPLACEMENT* placement) {
    static const auto get = User32<GetPlacement>("GetWindowPlacement");
    if (get == nullptr || get(window, placement) == FALSE) return FALSE;
    const POINT origin = WorkspaceOrigin(window);
    Move(*placement, -origin.x, -origin.y);
    return TRUE;
}

BOOL WINAPI SetFromWorkspace(HWND window, const WINDOWPLACEMENT* placement) {
    static const auto set = User32<SetPlacement>("SetWindowPlacement");
    if (set == nullptr || placement == nullptr) return FALSE;
    WINDOWPLACEMENT onScreen = *placement;
    const POINT origin = WorkspaceOrigin(window);
    Move(onScreen, origin.x, origin.y);
    return set(window, &onScreen);
}

} // namespace

// The names MinGW gives the import pointers; the linker takes these in place
// of user32's.
extern "C" {
GetPlacement __imp_GetWindowPlacement = &GetInWorkspace;
SetPlacement __imp_SetWindowPlacement = &SetFromWorkspace;
}
