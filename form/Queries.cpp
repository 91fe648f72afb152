// SPDX-License-Identifier: MIT
#include "form/Queries.h"

#include <algorithm>

namespace form {
namespace {

// Selects rows of kControls by parent name and orders them for the keyboard, handing out pointers
// into that table rather than copies.
bool ByTabOrder(const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; }

} // namespace

std::vector<const Control*> ChildrenOf(std::string_view parent) {
    std::vector<const Control*> children;
    for (const Control& control : kControls) {
        if (control.parent == parent) children.push_back(&control);
    }
    return children;
}

std::vector<const Control*> TabChain(View view) {
    std::vector<const Control*> chain;
    std::vector<const Control*> groupBoxes = ChildrenOf(kWindowName);
    std::stable_sort(groupBoxes.begin(), groupBoxes.end(), ByTabOrder);
    for (const Control* groupBox : groupBoxes) {
        // Skips the whole box, so its children need no look.
        if (!SeenIn(*groupBox, view)) continue;
        std::vector<const Control*> stops;
        for (const Control* control : ChildrenOf(groupBox->name)) {
            if (TakesFocus(*control) && SeenIn(*control, view)) stops.push_back(control);
        }
        // Sorted per box because the numbers restart in each; a single sort would interleave the
        // boxes. The compact view yields 11 stops, the expanded one 22.
        std::stable_sort(stops.begin(), stops.end(), ByTabOrder);
        chain.insert(chain.end(), stops.begin(), stops.end());
    }
    return chain;
}

} // namespace form
