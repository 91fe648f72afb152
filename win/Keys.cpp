#include "Keys.h"

#include <commctrl.h>

namespace gbt4334::win {
namespace {

constexpr UINT_PTR kSelectAllId = 0x53454C41; // "SELA"
constexpr UINT_PTR kEnterId = 0x454E5452;     // "ENTR"

// The field's reference data is true while it handles a press of the mouse
// button: a focus that comes with the press is the mouse's.
LRESULT CALLBACK SelectAllProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR pressing) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetWindowSubclass(field, &SelectAllProc, id, TRUE);
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        SetWindowSubclass(field, &SelectAllProc, id, FALSE);
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        if (pressing == FALSE) SendMessageW(field, EM_SETSEL, 0, -1);
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(field, &SelectAllProc, id);
        break;
    default: break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

bool IsEnterDown(const MSG* message) {
    return message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_RETURN;
}

LRESULT CALLBACK EnterProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR /*data*/) {
    switch (message) {
    case WM_GETDLGCODE: {
        // Asked by IsDialogMessageW with the key's message: the button takes
        // Enter itself, where the dialog manager would send IDOK.
        LRESULT code = DefSubclassProc(button, message, wParam, lParam);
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
    case WM_NCDESTROY:
        RemoveWindowSubclass(button, &EnterProc, id);
        break;
    default: break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

} // namespace

void SelectAllOnKeyboardFocus(HWND field) { SetWindowSubclass(field, &SelectAllProc, kSelectAllId, FALSE); }

void ClickOnEnter(HWND button) { SetWindowSubclass(button, &EnterProc, kEnterId, 0); }

} // namespace gbt4334::win
