// SPDX-License-Identifier: MIT
#include "StartState.h"

namespace gbt4334::win {
namespace {

bool IsInState(HWND window, int command) {
    if (IsWindowVisible(window) == FALSE) return false;
    switch (command) {
    case SW_SHOWMAXIMIZED: return IsZoomed(window) != FALSE;
    case SW_SHOWMINNOACTIVE: return IsIconic(window) != FALSE;
    default: return IsZoomed(window) == FALSE && IsIconic(window) == FALSE;
    }
}

} // namespace

int StartShowCommand(int requested) {
    // The C run time passes SW_SHOWDEFAULT when the starter set no show
    // state; ask the start-up information in case another run time does so
    // regardless.
    if (requested == SW_SHOWDEFAULT) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        GetStartupInfoW(&startup);
        if ((startup.dwFlags & STARTF_USESHOWWINDOW) != 0) requested = startup.wShowWindow;
    }
    switch (requested) {
    case SW_SHOWMAXIMIZED: return SW_SHOWMAXIMIZED;
    case SW_SHOWMINNOACTIVE: return SW_SHOWMINNOACTIVE;
    default: return SW_SHOWNORMAL;
    }
}

void ShowInStartState(HWND window, int command) {
    // Maximized or minimized through the placement, so that the place the
    // window is restored to is where it stands now: Wine otherwise keeps the
    // maximized or minimized rectangle of a window that was never shown
    // normal. The normal place is passed back as the system gave it: Windows
    // gives it in workspace coordinates (from the corner of the work area,
    // which a taskbar at the top or the left moves), Wine in the screen's.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (command != SW_SHOWNORMAL && GetWindowPlacement(window, &placement) != FALSE) {
        placement.showCmd = static_cast<UINT>(command);
        placement.flags = 0;
        SetWindowPlacement(window, &placement);
    } else {
        ShowWindow(window, command);
    }
    // Windows may show a process's first top-level window as the starter
    // asked (hidden, or minimized and active) whatever the call says; the
    // second call is taken as given.
    if (!IsInState(window, command)) ShowWindow(window, command);
}

UINT StartFocusMessage() {
    static const UINT message = RegisterWindowMessageW(L"gbt4334 start focus");
    return message;
}

} // namespace gbt4334::win
