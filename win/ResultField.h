// SPDX-License-Identifier: MIT
// The result fields: disabled edit fields whose text shows bold in a colour
// of the window's own, where a disabled EDIT would draw it in the system's
// grey whatever its parent answers.
#pragma once

#include <windows.h>

namespace gbt4334::win {

// From now on the field paints its background and its text itself, in its
// own font and in `colour`, from the start of the text; the edge, the
// disabled state and the text the field answers stay the EDIT's.
void PaintAsResultField(HWND field, COLORREF colour);

} // namespace gbt4334::win
