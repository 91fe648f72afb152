// SPDX-License-Identifier: MIT
// What must hold of the description for any toolkit to build a sound window
// from it, checked when the library compiles. Whether its values are the
// window's is the tests' business.
#include "form/Queries.h"

#include <algorithm>
#include <cstddef>

namespace form {
namespace {

constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        for (std::size_t j = i + 1; j < kControls.size(); ++j) {
            if (kControls[i].name == kControls[j].name) return false;
        }
    }
    return true;
}

// Group boxes stand in the window; every other control in a group box created
// before it, and is seen in the views its group box is seen in.
constexpr bool ParentsComeFirst() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const Control& control = kControls[i];
        if (control.kind == Kind::GroupBox) {
            if (control.parent != kWindowName) return false;
            continue;
        }
        bool found = false;
        for (std::size_t j = 0; j < i; ++j) {
            const Control& parent = kControls[j];
            if (parent.name != control.parent) continue;
            if (parent.kind != Kind::GroupBox || parent.shown != control.shown) return false;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}

// Every field of the commands' table is one control, named after it: the
// edit fields are edit fields, the ratio a label.
constexpr bool EveryFieldIsOneControl() {
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto field = static_cast<calc::Field>(i);
        const auto matches = std::count_if(kControls.begin(), kControls.end(),
                                           [field](const Control& c) { return c.field == field; });
        if (matches != 1) return false;
        const Control& control = ControlOf(field);
        if (control.field != field) return false;
        const bool edit = i < calc::kEditFieldCount;
        if (control.kind != (edit ? Kind::Edit : Kind::Label)) return false;
    }
    return std::all_of(kControls.begin(), kControls.end(),
                       [](const Control& c) { return c.kind != Kind::Edit || c.field.has_value(); });
}

// Within each parent the tab stops hold distinct places, so every toolkit
// orders them the same way.
constexpr bool TabOrdersAreDistinct() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        for (std::size_t j = i + 1; j < kControls.size(); ++j) {
            const Control& a = kControls[i];
            const Control& b = kControls[j];
            if (a.parent == b.parent && a.tabOrder > 0 && a.tabOrder == b.tabOrder) return false;
        }
    }
    return true;
}

static_assert(NamesAreUnique());
static_assert(TabOrdersAreDistinct());
static_assert(ParentsComeFirst());
static_assert(EveryFieldIsOneControl());
// Clearing without a window walks the field list; the window walks its
// controls. Both must visit the same fields in the same order.
static_assert(kEditFieldsInCreationOrder == calc::kEditFields);

} // namespace
} // namespace form
