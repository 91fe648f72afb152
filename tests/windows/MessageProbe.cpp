// SPDX-License-Identifier: MIT
// A window of its own that shows one message box with the text of its first
// argument and ends when the box has closed: the window's message box with
// texts the commands never show (a long one, one of many lines).
#include "win/Boxes.h"

#include "text/Utf16_windows.h"

#include <shellapi.h>
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring text = arguments != nullptr && count > 1 ? arguments[1] : L"";
    LocalFree(arguments);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"MessageProbe";
    RegisterClassExW(&windowClass);
    HWND owner = CreateWindowExW(0, L"MessageProbe", L"MessageProbe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 300, 200, nullptr, nullptr, instance, nullptr);
    if (owner == nullptr) return 1;
    ShowWindow(owner, showCommand);
    gbt4334::win::ShowMessageBox(owner, gbt4334::text::Utf8FromWide(text));
    DestroyWindow(owner);
    return 0;
}
