// SPDX-License-Identifier: MIT
// Questions a front end asks of the window's description while it builds the
// window and runs it.
#pragma once

#include "form/Control.h"
#include "form/Controls.h"

#include "calc/fields.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace form {

// The control of that name, or nullptr.
constexpr const Control* FindControl(std::string_view name) {
    for (const Control& control : kControls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

// The control that is one of the commands' fields; every field has one.
constexpr const Control& ControlOf(calc::Field field) { return *FindControl(calc::FieldName(field)); }

constexpr bool SeenIn(const Control& control, View view) {
    return control.shown == Shown::InBothViews || view == View::Expanded;
}

// Tab and Shift+Tab visit it: an enabled edit field or button with a place
// in the tab order.
constexpr bool TakesFocus(const Control& control) {
    return (control.kind == Kind::Edit || control.kind == Kind::Button) && control.enabled && control.tabOrder > 0;
}

// Its place in the window's client area, for a toolkit whose controls are
// not children of their group box.
constexpr Rect ClientRect(const Control& control) {
    Rect rect = control.geometry;
    for (const Control* parent = FindControl(control.parent); parent != nullptr; parent = FindControl(parent->parent)) {
        rect.left += parent->geometry.left;
        rect.top += parent->geometry.top;
    }
    return rect;
}

// What a screen reader calls it: its own accessible name, else its tool tip;
// empty where the toolkit's default (a label's text) serves.
constexpr std::string_view AccessibleName(const Control& control) {
    return control.accessibleName.empty() ? control.toolTip : control.accessibleName;
}

// The edit fields in the order the window creates them: the order in which
// clearing empties them.
inline constexpr auto kEditFieldsInCreationOrder = [] {
    std::array<calc::Field, calc::kEditFieldCount> fields{};
    std::size_t next = 0;
    for (const Control& control : kControls) {
        if (control.kind == Kind::Edit) fields.at(next++) = *control.field;
    }
    return fields;
}();

// The controls a group box holds (or the window's group boxes, for
// kWindowName), in creation order.
std::vector<const Control*> ChildrenOf(std::string_view parent);

// The controls Tab visits in the view, from EditOD on; Shift+Tab visits them
// backwards, and both wrap around. The window's group boxes in their tab
// order, each with its tab stops in theirs; hidden and disabled ones skipped.
std::vector<const Control*> TabChain(View view);

} // namespace form
