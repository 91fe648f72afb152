// The reference for the first paint of gbt4334.exe: a Win32 window of the
// same shape and nothing more. The same window class (no class styles, the
// button-face background), the same frame (caption, system menu, minimize
// box), the same outer size of the compact view, centred the same way, the
// same manifest (common controls 6), and one control: a group box where the
// window's first group box stands, which the probe looks at. No fonts of its
// own, no picture, no icon, none of the other controls.
#include <windows.h>

#include <commctrl.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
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

    const int width = 250, height = 282;
    HWND window = CreateWindowExW(0, L"ReferenceWindow", L"Reference", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, width, height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    CreateWindowExW(0, L"BUTTON", L"\u4EA4\u8D27\u72B6\u6001\u8BD5\u6837\u4FE1\u606F", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                    8, 8, 228, 69, window, nullptr, instance, nullptr);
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
