// SPDX-License-Identifier: MIT
#include "MessageDialog.h"

#include "form/Window.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gbt4334::win {
namespace {

// Sizes at 96 pixels per inch, scaled to the screen's.
constexpr int kMargin = 12;
constexpr int kTextToButton = 14;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kNarrowestClient = 160;

// The static control draws its text with these flags (SS_LEFT, SS_NOPREFIX,
// SS_EDITCONTROL); the text is measured with the same. DT_EDITCONTROL breaks
// a word longer than a line instead of letting it run out of the box.
constexpr UINT kTextFormat = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
constexpr DWORD kTextStyle = SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL;

struct Box {
    const std::wstring& text;
    HFONT font;
};

// The font of the system's message boxes; Tahoma at the window's size where
// the system does not say.
HFONT CreateMessageFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) != FALSE) {
        return CreateFontIndirectW(&metrics.lfMessageFont);
    }
    return CreateFontW(-MulDiv(form::kFontPixelSize, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// A dialog with no controls of its own: they are made in WM_INITDIALOG, in
// pixels, once the text has been measured. The template must be aligned on a
// DWORD, which the vector's storage is.
std::vector<WORD> DialogTemplate(const std::wstring& caption) {
    DLGTEMPLATE head{};
    head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    std::vector<WORD> words(sizeof(head) / sizeof(WORD));
    std::memcpy(words.data(), &head, sizeof(head));
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    words.insert(words.end(), caption.begin(), caption.end());
    words.push_back(0);
    return words;
}

void LayOut(HWND dialog, const Box& box) {
    const int dpi = ScreenDpi();
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };

    HWND owner = GetWindow(dialog, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT screen = monitor.rcMonitor, work = monitor.rcWork;
    const int screenWidth = screen.right - screen.left, screenHeight = screen.bottom - screen.top;
    const int workHeight = work.bottom - work.top;

    // The text wrapped at half the screen's width.
    const int wrapWidth = std::max(screenWidth / 2, 1);
    RECT text{0, 0, wrapWidth, 0};
    HDC dc = GetDC(dialog);
    const HGDIOBJ old = SelectObject(dc, box.font);
    DrawTextW(dc, box.text.c_str(), static_cast<int>(box.text.size()), &text, kTextFormat | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    const int textWidth = std::min(static_cast<int>(text.right), wrapWidth);
    int textHeight = static_cast<int>(text.bottom);

    const int margin = scaled(kMargin), gap = scaled(kTextToButton);
    const int buttonWidth = scaled(kButtonWidth), buttonHeight = scaled(kButtonHeight);
    const int clientWidth = std::max({textWidth, buttonWidth, scaled(kNarrowestClient)}) + 2 * margin;
    const auto outerOf = [&](int clientHeight) {
        RECT outer{0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
        return SIZE{outer.right - outer.left, outer.bottom - outer.top};
    };
    SIZE outer = outerOf(margin + textHeight + gap + buttonHeight + margin);
    // A text taller than the work area shows what fits: the box stays on the
    // screen and clear of the taskbar, its button within reach.
    if (outer.cy > workHeight) {
        textHeight = std::max(textHeight - static_cast<int>(outer.cy - workHeight), 0);
        outer = outerOf(margin + textHeight + gap + buttonHeight + margin);
    }

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND label = CreateWindowExW(0, L"STATIC", box.text.c_str(), WS_CHILD | WS_VISIBLE | kTextStyle, margin, margin,
                                 textWidth, textHeight, dialog, nullptr, instance, nullptr);
    // "OK" whatever the system's language.
    HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                              (clientWidth - buttonWidth) / 2, margin + textHeight + gap, buttonWidth, buttonHeight,
                              dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
    for (HWND control : {label, ok}) {
        if (control != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);
    }
    SendMessageW(dialog, DM_SETDEFID, IDOK, 0);

    // Centred on the screen, then moved into the work area where a taskbar
    // would cover part of it.
    const auto within = [](LONG at, LONG size, LONG low, LONG high) { return std::max(low, std::min(at, high - size)); };
    const LONG x = within(screen.left + (screenWidth - outer.cx) / 2, outer.cx, work.left, work.right);
    const LONG y = within(screen.top + (screenHeight - outer.cy) / 2, outer.cy, work.top, work.bottom);
    SetWindowPos(dialog, nullptr, x, y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    if (ok != nullptr) SetFocus(ok);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
    case WM_INITDIALOG:
        LayOut(dialog, *reinterpret_cast<const Box*>(lParam));
        return FALSE; // the focus is set
    case WM_COMMAND:
        // The one button, Enter (IDOK), Escape and the close button (IDCANCEL)
        // all close the box; how it closed is not reported.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    default: break;
    }
    return FALSE;
}

} // namespace

void ShowMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text) {
    HFONT font = CreateMessageFont(ScreenDpi());
    const Box box{text, font};
    const std::vector<WORD> dialog = DialogTemplate(caption);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()), owner,
                            &DialogProc, reinterpret_cast<LPARAM>(&box));
    if (font != nullptr) DeleteObject(font);
}

} // namespace gbt4334::win
