// SPDX-License-Identifier: MIT
// The names screen readers give the window's controls. The system names an
// edit field by the static text just before it in the Z order (here most
// often none, or another field's label) and a picture not at all, so each
// named control answers for itself: the system's own accessible object, with
// the name replaced and everything else its own.
#pragma once

#include "form/Control.h"

#include <windows.h>

namespace gbt4334::win {

// From now on the control answers to the name the description gives it (a
// field its own name, the picture its tool tip); a label the commands write
// answers to its text, whatever that is when asked. Any other control keeps
// the system's name.
void NameForScreenReaders(HWND control, const form::Control& description);

} // namespace gbt4334::win
