// SPDX-License-Identifier: MIT
// The picture's tool tip.
#pragma once

#include <windows.h>

#include <string_view>

namespace gbt4334::win {

// A tool tip for the control, owned by its window: it shows the text once
// the pointer has rested on the control for form::kHintPause milliseconds
// and hides after form::kHintHidePause or when the pointer leaves. Returns
// the tool tip's window (the window destroys it with itself).
HWND AddToolTip(HWND control, std::string_view text);

} // namespace gbt4334::win
