// SPDX-License-Identifier: MIT
#include "Keys.h"

#include "Subclass.h"

namespace gbt4334::win {
namespace {

// The behaviour's data is true while the field handles a press of the mouse
// button: a focus that comes with the press is the mouse's.
LRESULT SelectAllProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, const Chain& chain) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        chain.Data() = TRUE;
        const LRESULT result = chain.Next(message, wParam, lParam);
        chain.Data() = FALSE;
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = chain.Next(message, wParam, lParam);
        if (chain.Data() == FALSE) SendMessageW(field, EM_SETSEL, 0, -1);
        return result;
    }
    default: break;
    }
    return chain.Next(message, wParam, lParam);
}

bool IsEnterDown(const MSG* message) {
    return message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_RETURN;
}

LRESULT EnterProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, const Chain& chain) {
    switch (message) {
    case WM_GETDLGCODE: {
        // Asked by IsDialogMessageW with the key's message: the button takes
        // Enter itself, where the dialog manager would send IDOK.
        LRESULT code = chain.Next(message, wParam, lParam);
        if (IsEnterDown(reinterpret_cast<const MSG*>(lParam))) code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        if (wParam != VK_RETURN) break;
        // The click the button itself reports for the mouse and for Space.
        SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        return 0;
    case WM_CHAR:
        // The carriage return TranslateMessage makes of it: nothing more.
        if (wParam == L'\r') return 0;
        break;
    default: break;
    }
    return chain.Next(message, wParam, lParam);
}

} // namespace

void SelectAllOnKeyboardFocus(HWND field) { Attach(field, &SelectAllProc, FALSE); }

void ClickOnEnter(HWND button) { Attach(button, &EnterProc); }

} // namespace gbt4334::win
