// SPDX-License-Identifier: MIT
// The picture as a button of the mouse alone: its click is a press and a
// release of the left button both over it, and it never takes the focus.
#pragma once

#include <windows.h>

namespace gbt4334::win {

// From now on the picture (a STATIC with SS_NOTIFY) reports STN_CLICKED to
// its parent only when the left button is released over it after being
// pressed over it; the second press of a double click reports nothing.
void ClickOnPressAndRelease(HWND picture);

} // namespace gbt4334::win
