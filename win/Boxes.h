// SPDX-License-Identifier: MIT
// The two boxes the window shows: the message box of the commands and the
// error box of the one error policy. Both are modal and owned by the window.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace gbt4334::win {

// The caption "提示", the text and one "OK" button, no icon: the system's task
// dialog while visual styles are in effect, else a dialog of our own.
void ShowMessageBox(HWND owner, std::string_view text);

// The stop icon, the caption "提示" and the text, shortened in the middle
// when it is longer than the box can show.
void ShowErrorBox(HWND owner, std::string_view text);

// A text of more than 1,000 UTF-16 units as its first 500, "…" and its last
// 499; a shorter one as it is.
std::wstring ShortenedInTheMiddle(std::wstring text);

} // namespace gbt4334::win
