// SPDX-License-Identifier: MIT
#include "PictureToolTip.h"

#include "Subclass.h"

#include "text/Utf16_windows.h"
#include "form/Window.h"

#include <commctrl.h>

#include <string>

namespace gbt4334::win {
namespace {

// The mouse's messages over the control, handed to the tool tip (the
// behaviour's data), which tells from them when the pointer rests and
// leaves.
LRESULT RelayProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, const Chain& chain) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
        MSG relayed{};
        relayed.hwnd = control;
        relayed.message = message;
        relayed.wParam = wParam;
        relayed.lParam = lParam;
        SendMessageW(reinterpret_cast<HWND>(chain.Data()), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
        break;
    }
    default: break;
    }
    return chain.Next(message, wParam, lParam);
}

} // namespace

HWND AddToolTip(HWND control, std::string_view text) {
    // The tool tip's class, where comctl32 does not register it on loading.
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    HWND window = GetParent(control);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    // Shown whether or not the window is active: resting on the picture is
    // enough.
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance,
                               nullptr);
    if (tip == nullptr) return nullptr;
    // The tool tip takes the text when the tool is added.
    std::wstring wide = text::WideFromUtf8(text);
    TOOLINFOW tool{};
    // The size that comctl32 of version 5 knows too.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The whole control is the tool; the control hands the tool tip the
    // pointer's moves over it.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = wide.data();
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(form::kHintPause, 0));
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(form::kHintHidePause, 0));
    Attach(control, &RelayProc, reinterpret_cast<LONG_PTR>(tip));
    return tip;
}

} // namespace gbt4334::win
