// SPDX-License-Identifier: MIT
// gbt4334.exe: the window on Windows.
#include "StartState.h"
#include "Unit1.h"

#include "calc/fpenv.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    // Before anything computes, as the other programs do: the precision and
    // rounding the arithmetic needs, whatever the run time's start-up (or
    // anything that ran before this) left.
    calc::ResetFloatEnvironment();

    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    gbt4334::win::TForm1 form(instance);
    if (form.Handle() == nullptr) return 1;
    form.Show(gbt4334::win::StartShowCommand(showCommand));

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the buttons' keys, as in a dialog.
        if (IsDialogMessageW(form.Handle(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
