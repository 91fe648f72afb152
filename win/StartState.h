// SPDX-License-Identifier: MIT
// How the window first shows: in the state its starter asked for, narrowed
// to the three the window opens in.
#pragma once

#include <windows.h>

namespace gbt4334::win {

// SW_SHOWMAXIMIZED for a maximized start, SW_SHOWMINNOACTIVE for a start
// minimized without activation, SW_SHOWNORMAL for every other request
// (minimized with activation and hidden included) and for none.
int StartShowCommand(int requested);

// Shows the window with that command, and holds to it where the system puts
// the starter's own request in place of a process's first ShowWindow.
void ShowInStartState(HWND window, int command);

// The window's own message that gives EditOD the focus at start, posted so
// that it comes after whatever a restore does with the focus.
UINT StartFocusMessage();

} // namespace gbt4334::win
