// SPDX-License-Identifier: MIT
// The keys of a dialog that the window's controls answer although the window
// is no dialog: the message loop's IsDialogMessageW moves the focus with Tab
// and Shift+Tab and turns Enter and Escape into IDOK and IDCANCEL, which no
// control is; these add the rest.
#pragma once

#include <windows.h>

namespace gbt4334::win {

// The field selects its whole text when it gets the focus other than by a
// click of the mouse in it: by Tab, Shift+Tab, or coming back to the window.
void SelectAllOnKeyboardFocus(HWND field);

// Enter pressed while the button has the focus clicks it, as Space does.
void ClickOnEnter(HWND button);

} // namespace gbt4334::win
