#include "TaskDialog.h"

#include <commctrl.h>

namespace gbt4334::win {
namespace {

// A system DLL already in the process, or loaded from the system folder
// (never from the program's folder or the current one); kept for the life of
// the process.
HMODULE SystemModule(const wchar_t* name) {
    if (HMODULE loaded = GetModuleHandleW(name)) return loaded;
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

// A function the program must not import: it would not start where the DLL
// or the function is missing.
template <typename Function>
Function ProcedureOf(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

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
