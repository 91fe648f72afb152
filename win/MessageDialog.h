// SPDX-License-Identifier: MIT
// Our own message box, where the system's task dialog is not to be had: a
// small modal dialog with the caption, the text wrapped at half the width of
// the screen that shows the owner, and one button "OK" that Enter, Escape and
// the close button all press. No icon. Centred on that screen, and kept
// within its work area (clear of the taskbar).
#pragma once

#include <windows.h>

#include <string>

namespace gbt4334::win {

// Returns once the box has closed.
void ShowMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text);

} // namespace gbt4334::win
