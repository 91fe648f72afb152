// SPDX-License-Identifier: MIT
// The references for the first paint of gbt4334.exe: a Win32 window of the
// same shape and nothing more. The same window class (no class styles, the
// button-face background), the same frame (caption, system menu, minimize
// box), the same outer size of the compact view, centred the same way, the
// same manifest (common controls 6); no fonts of its own, no picture, no
// icon, no handlers.
//   wine_ref_window            one control: a group box where the window's
//                              first group box stands, which the probe
//                              looks at
//   wine_ref_window controls   every control of the window's description,
//                              of the same class, place and caption, shown
//                              as in the compact view, in the system's font
//   wine_ref_window controls font   the same in the window's font (Tahoma
//                              at 11 pixels, no bold)
#include "form/Queries.h"
#include "form/Window.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring Wide(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

void CreateEveryControl(HWND window, HINSTANCE instance, HFONT font) {
    for (const form::Control& control : form::kControls) {
        const wchar_t* name = L"STATIC";
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS, exStyle = 0;
        switch (control.kind) {
        case form::Kind::GroupBox: name = L"BUTTON", style |= BS_GROUPBOX; break;
        case form::Kind::Label: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
        case form::Kind::Edit: name = L"EDIT", style |= ES_AUTOHSCROLL, exStyle = WS_EX_CLIENTEDGE; break;
        case form::Kind::Button: name = L"BUTTON", style |= BS_PUSHBUTTON; break;
        case form::Kind::Picture: style |= SS_NOTIFY; break;
        }
        if (form::SeenIn(control, form::View::Compact)) style |= WS_VISIBLE;
        if (!control.enabled) style |= WS_DISABLED;
        const form::Rect rect = form::ClientRect(control);
        HWND child = CreateWindowExW(exStyle, name, Wide(control.caption).c_str(), style, rect.left, rect.top,
                                     rect.width, rect.height, window, nullptr, instance, nullptr);
        if (font != nullptr) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR commandLine, int showCommand) {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"ReferenceWindow";
    RegisterClassExW(&windowClass);

    const form::Size outer = form::OuterSize(form::View::Compact);
    const int width = outer.width, height = outer.height;
    HWND window = CreateWindowExW(0, L"ReferenceWindow", L"Reference", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, width, height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    const std::wstring_view mode(commandLine);
    if (mode.starts_with(L"controls")) {
        HFONT font = nullptr;
        if (mode == L"controls font") {
            font = CreateFontW(-form::kFontPixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               Wide(form::kFontFace).c_str());
        }
        CreateEveryControl(window, instance, font);
    } else {
        const form::Rect first = form::ClientRect(form::kControls.front());
        CreateWindowExW(0, L"BUTTON", Wide(form::kControls.front().caption).c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                        first.left, first.top, first.width, first.height, window, nullptr, instance, nullptr);
    }
    const int x = GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2 + GetSystemMetrics(SM_XVIRTUALSCREEN) - width / 2;
    const int y = GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2 + GetSystemMetrics(SM_YVIRTUALSCREEN) - height / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
