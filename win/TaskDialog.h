// SPDX-License-Identifier: MIT
// The system's task dialog as the message box, where the system has one and
// visual styles are in effect.
#pragma once

#include <windows.h>

#include <string>

namespace gbt4334::win {

// True while the window's controls draw with visual styles: the theme library
// says the application is themed and a theme is active.
bool VisualStylesInEffect();

// Shows the text in a task dialog owned by the owner: the caption, the text
// as its content, no icon, one button "OK" (the default), closed by Escape
// and the close button too. Returns once it has closed; false, with nothing
// shown, where there is no task dialog (the common controls before version 6,
// Windows before Vista) or visual styles are not in effect.
bool ShowTaskDialog(HWND owner, const std::wstring& caption, const std::wstring& text);

} // namespace gbt4334::win
