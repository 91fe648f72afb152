// SPDX-License-Identifier: MIT
#include "ControlBehaviours.h"

#include "Keys.h"
#include "PictureClick.h"
#include "PictureToolTip.h"
#include "ResultField.h"

#include <cstddef>

namespace gbt4334::win {

// Walks the window handles and the description's rows by one shared index, so both must keep the
// same order, and gives each control the behaviours its kind and state call for; tool tips are a
// second, separate pass, and both passes skip a null handle.
void AttachControlBehaviours(const std::array<HWND, form::kControls.size()>& controls) {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const form::Control& control = form::kControls[row];
        HWND child = controls[row];
        if (child == nullptr) continue;
        switch (control.kind) {
        case form::Kind::Edit:
            if (control.enabled) SelectAllOnKeyboardFocus(child);
            // A colour counts only on a disabled field: an enabled one keeps its own painting and
            // selects its text on focus instead.
            if (const auto colour = control.textColour; colour && !control.enabled) {
                PaintAsResultField(child, RGB(colour->red, colour->green, colour->blue));
            }
            break;
        case form::Kind::Button: ClickOnEnter(child); break;
        case form::Kind::Picture: ClickOnPressAndRelease(child); break;
        case form::Kind::GroupBox:
        case form::Kind::Label: break;
        }
    }
}

void AddToolTips(const std::array<HWND, form::kControls.size()>& controls) {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const form::Control& control = form::kControls[row];
        if (controls[row] != nullptr && !control.toolTip.empty()) AddToolTip(controls[row], control.toolTip);
    }
}

} // namespace gbt4334::win
