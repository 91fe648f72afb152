// SPDX-License-Identifier: MIT
// Behaviours added to the window's native controls: one window procedure of
// ours in front of each control's own, and a table of what each control
// does before (or instead of) its own procedure. comctl32's SetWindowSubclass
// does the same but keeps its list in a window property, which under Wine
// costs a call to the server for every message the control gets.
//
// All on the window's one thread: the table is not shared between threads.
#pragma once

#include <windows.h>

#include <cstddef>

namespace gbt4334::win {

class Chain;
struct SubclassRecord;

// A behaviour sees every message of its control first, newest behaviour
// first; it passes a message on with chain.Next (or answers it itself).
using Behaviour = LRESULT (*)(HWND control, UINT message, WPARAM wParam, LPARAM lParam, const Chain& chain);

// Where one behaviour stands in its control's chain.
class Chain {
public:
    // The behaviour added before this one, or the control's own procedure.
    LRESULT Next(UINT message, WPARAM wParam, LPARAM lParam) const;
    // The value given to Attach, which the behaviour may change.
    LONG_PTR& Data() const;

    // Made by the table alone (Subclass.cpp).
    Chain(HWND control, SubclassRecord& record, std::size_t position)
        : control_(control), record_(record), position_(position) {}

private:
    HWND control_;
    SubclassRecord& record_;
    std::size_t position_;
};

// From now on the behaviour sees the control's messages before whatever was
// attached earlier. The control's record goes with its WM_NCDESTROY, which
// every behaviour still sees. False if the control cannot be subclassed.
bool Attach(HWND control, Behaviour behaviour, LONG_PTR data = 0);

} // namespace gbt4334::win
