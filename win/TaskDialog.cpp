// SPDX-License-Identifier: MIT
#include "TaskDialog.h"

#include "SystemLibrary.h"

#include <commctrl.h>

namespace gbt4334::win {
namespace {

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

} // namespace

bool VisualStylesInEffect() {
    using Query = BOOL(WINAPI*)();
    HMODULE themes = SystemModule(L"uxtheme.dll");
    const auto isAppThemed = ProcedureOf<Query>(themes, "IsAppThemed");
    const auto isThemeActive = ProcedureOf<Query>(themes, "IsThemeActive");
    return isAppThemed != nullptr && isThemeActive != nullptr && isAppThemed() != FALSE &&
           isThemeActive() != FALSE;
}

bool ShowTaskDialog(HWND owner, const std::wstring& caption, const std::wstring& text) {
    if (!VisualStylesInEffect()) return false;
    // Only the common controls of version 6, which the manifest asks for,
    // have the task dialog; the program has them loaded already.
    const auto taskDialogIndirect =
        ProcedureOf<TaskDialogIndirectFunction>(GetModuleHandleW(L"comctl32.dll"), "TaskDialogIndirect");
    if (taskDialogIndirect == nullptr) return false;

    // "OK" whatever the system's language, so a button of our own and not
    // the common OK button.
    const TASKDIALOG_BUTTON ok{IDOK, L"OK"};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = owner;
    config.hInstance = GetModuleHandleW(nullptr);
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = caption.c_str();
    config.pszContent = text.c_str();
    config.cButtons = 1;
    config.pButtons = &ok;
    config.nDefaultButton = IDOK;
    int pressed = 0;
    // A failure shows nothing: the caller shows its own box instead.
    return SUCCEEDED(taskDialogIndirect(&config, &pressed, nullptr, nullptr));
}

} // namespace gbt4334::win
