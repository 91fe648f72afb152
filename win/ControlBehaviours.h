// SPDX-License-Identifier: MIT
// What the window's native controls do beyond their classes' own behaviour,
// attached to each control by its row in the window's description.
#pragma once

#include "form/Controls.h"

#include <windows.h>

#include <array>

namespace gbt4334::win {

// The controls by their rows, as the window created them.
void AttachControlBehaviours(const std::array<HWND, form::kControls.size()>& controls);

// The tool tips the description gives, each a window of its own: nothing the
// first paint needs, so the window adds them once it has painted.
void AddToolTips(const std::array<HWND, form::kControls.size()>& controls);

} // namespace gbt4334::win
