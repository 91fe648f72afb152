// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Accessible.h"
#include "Boxes.h"
#include "ControlBehaviours.h"
#include "Dpi.h"
#include "Picture.h"
#include "RegionalSettings.h"
#include "StartState.h"

#include "calc/outcome.h"
#include "text/Utf16_windows.h"
#include "form/Handlers.h"
#include "form/Queries.h"
#include "form/Window.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gbt4334::win {
namespace {

using text::Utf8FromWide;
using text::WideFromUtf8;

constexpr wchar_t kClassName[] = L"TForm1";

// The handlers a control's click can run, by the names the description gives.
using Handler = form::Handler<void (TForm1::*)()>;

constexpr Handler kHandlers[] = {
    {"BtnOKClick", &TForm1::BtnOKClick},       {"ImageMoreClick", &TForm1::ImageMoreClick},
    {"BtnAddOKClick", &TForm1::BtnAddOKClick}, {"BtnClearClick", &TForm1::BtnClearClick},
    {"BtnAddClearClick", &TForm1::BtnAddClearClick},
};

constexpr const Handler* HandlerNamed(std::string_view name) { return form::HandlerNamed(kHandlers, name); }

static_assert(form::EveryClickHasItsHandler(kHandlers), "every click the description names runs a handler of TForm1");

std::size_t RowOf(const form::Control& control) { return static_cast<std::size_t>(&control - form::kControls.data()); }

// The rows in the order the controls are created. A new child window goes to
// the bottom of its siblings, and Tab visits them from the top: the tab chain
// first, then the controls that take no focus, the group boxes last, so that
// they lie under what they frame.
std::vector<std::size_t> CreationOrder() {
    std::vector<std::size_t> rows;
    for (const form::Control* control : form::TabChain(form::View::Expanded)) rows.push_back(RowOf(*control));
    for (const form::Control& control : form::kControls) {
        const std::size_t row = RowOf(control);
        if (control.kind != form::Kind::GroupBox && std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(row);
        }
    }
    for (const form::Control& control : form::kControls) {
        if (control.kind == form::Kind::GroupBox) rows.push_back(RowOf(control));
    }
    return rows;
}

struct Class {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

Class ClassOf(const form::Control& control) {
    switch (control.kind) {
    case form::Kind::GroupBox: return {L"BUTTON", BS_GROUPBOX, 0};
    case form::Kind::Label: return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case form::Kind::Edit: return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case form::Kind::Button: return {L"BUTTON", BS_PUSHBUTTON, 0};
    case form::Kind::Picture: return {L"STATIC", SS_BITMAP | SS_NOTIFY, 0};
    }
    return {L"STATIC", 0, 0};
}

DWORD FrameStyle() {
    static_assert(!form::kFrame.resizable, "the views hold the window's size fixed");
    // No WS_CLIPCHILDREN: a group box paints only its frame and title, so
    // the window's background must be painted under it; the group box clips
    // the controls above it instead (WS_CLIPSIBLINGS).
    DWORD style = WS_OVERLAPPED | WS_CAPTION;
    if (form::kFrame.systemMenu) style |= WS_SYSMENU;
    if (form::kFrame.minimizeButton) style |= WS_MINIMIZEBOX;
    if (form::kFrame.maximizeButton) style |= WS_MAXIMIZEBOX;
    return style;
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

} // namespace

TForm1::TForm1(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &TForm1::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);

    decimalSeparator_ = DecimalSeparatorNow();

    const std::wstring caption = WideFromUtf8(form::kCaption);
    const form::Size laidOut = form::OuterSize(form::View::Expanded);
    handle_ = CreateWindowExW(0, kClassName, caption.c_str(), FrameStyle(), CW_USEDEFAULT, CW_USEDEFAULT,
                              laidOut.width, laidOut.height, nullptr, nullptr, instance, this);
    if (handle_ == nullptr) return;
    UseDpi(DpiOf(handle_));
    CreateControls();
    AttachControlBehaviours(controls_);
    Guarded(&TForm1::FormCreate);
}

TForm1::~TForm1() {
    if (handle_ != nullptr) DestroyWindow(handle_);
    if (picture_ != nullptr) DeleteObject(picture_);
    if (boldFont_ != nullptr) DeleteObject(boldFont_);
    if (font_ != nullptr) DeleteObject(font_);
}

void TForm1::CreateControls() {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE));
    for (const std::size_t row : CreationOrder()) {
        const form::Control& control = form::kControls[row];
        const Class kind = ClassOf(control);
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style;
        if (form::SeenIn(control, form::View::Compact)) style |= WS_VISIBLE;
        if (form::TakesFocus(control)) style |= WS_TABSTOP;
        if (!control.enabled) style |= WS_DISABLED;
        // Every control is a child of the window, so that its notifications
        // come here; its place is its group box's plus its own.
        const form::Rect rect = PlaceAtDpi(control);
        const std::wstring caption = WideFromUtf8(control.caption);
        const int id = kFirstControlId + static_cast<int>(row);
        HWND child = CreateWindowExW(kind.exStyle, kind.name, caption.c_str(), style, rect.left, rect.top,
                                     rect.width, rect.height, handle_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        controls_[row] = child;
        if (child == nullptr) continue;
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(control.bold ? boldFont_ : font_), FALSE);
        // A field takes a text of any length: an EDIT stops what is typed or
        // pasted at 32,767 characters (Wine's at 30,000) unless told, and 0
        // asks for the most it can hold.
        if (control.kind == form::Kind::Edit) SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
        if (control.kind == form::Kind::Picture && picture_ != nullptr) {
            SendMessageW(child, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture_));
        }
        NameForScreenReaders(child, control);
    }
}

void TForm1::Show(int showCommand) {
    const bool first = !shown_;
    if (first) {
        shown_ = true;
        // Centred on the desktop, the rectangle that bounds all monitors: each
        // half dropping its remainder, then no further left or up than the
        // desktop's edge.
        RECT outer{};
        GetWindowRect(handle_, &outer);
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        const int x = GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2 + left - (outer.right - outer.left) / 2;
        const int y = GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2 + top - (outer.bottom - outer.top) / 2;
        SetWindowPos(handle_, nullptr, std::max(x, left), std::max(y, top), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowInStartState(handle_, showCommand);
    UpdateWindow(handle_);
    GiveStartFocus();
    // The rest once the first paint is on the screen: a timer comes only when
    // the window's thread has nothing else to do, and under Wine what the
    // window has drawn reaches the screen when the thread first waits.
    if (first) SetTimer(handle_, kAfterFirstPaint, 0, nullptr);
}

// EditOD takes the focus when the window first shows, or, if it starts
// minimized without activation, when it is first restored and active:
// focusing a field earlier would activate the window.
void TForm1::GiveStartFocus() {
    if (startFocusGiven_ || IsIconic(handle_) || GetActiveWindow() != handle_) return;
    startFocusGiven_ = true;
    SetFocus(ControlOf(calc::Field::EditOD));
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr || form->handle_ != window) return DefWindowProcW(window, message, wParam, lParam);
    // No C++ exception crosses into the system's code: the commands run under
    // the error policy, and anything else is left to the system's default.
    try {
        return form->Handle(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == StartFocusMessage()) {
        GiveStartFocus();
        return 0;
    }
    // The user may have changed the decimal symbol.
    if (AnnouncesNewSettings(message)) decimalSeparator_ = DecimalSeparatorNow();
    switch (message) {
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (wParam != kAfterFirstPaint) break;
        KillTimer(handle_, kAfterFirstPaint);
        AddToolTips(controls_);
        return 0;
    case WM_CTLCOLORSTATIC: {
        // The result fields' text in grey where the system lets a disabled
        // field take a colour.
        const auto control = reinterpret_cast<HWND>(lParam);
        const int row = GetDlgCtrlID(control) - kFirstControlId;
        if (row >= 0 && static_cast<std::size_t>(row) < form::kControls.size()) {
            if (const auto colour = form::kControls[static_cast<std::size_t>(row)].textColour) {
                const auto dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, RGB(colour->red, colour->green, colour->blue));
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            }
        }
        break;
    }
    case WM_DPICHANGED:
        // Moved to a monitor of another density, or the density changed.
        DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case kWmGetDpiScaledSize: {
        const form::Size size = DpiScaledSize(LOWORD(wParam));
        *reinterpret_cast<SIZE*>(lParam) = SIZE{size.width, size.height};
        return TRUE;
    }
    case WM_SIZE:
        if (wParam == SIZE_RESTORED && restoredOuter_) {
            const form::Size outer = *restoredOuter_;
            restoredOuter_.reset();
            SetOuterSize(outer);
        }
        [[fallthrough]];
    case WM_SETFOCUS:
        // A window started minimized is restored: once the system has moved
        // the focus as it does after a restore, EditOD takes it.
        if (!startFocusGiven_) PostMessageW(handle_, StartFocusMessage(), 0, 0);
        break;
    case WM_ACTIVATE:
        // The control with the focus when the user turned to another window
        // gets it back when the user returns, as in a dialog; the window
        // itself keeps it only where no control had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            focusWhenInactive_ = focus != nullptr && IsChild(handle_, focus) != FALSE ? focus : nullptr;
        } else if (HIWORD(wParam) == 0 && focusWhenInactive_ != nullptr && startFocusGiven_) {
            const HWND focus = std::exchange(focusWhenInactive_, nullptr);
            if (IsWindow(focus) != FALSE && IsWindowVisible(focus) != FALSE && IsWindowEnabled(focus) != FALSE) {
                SetFocus(focus);
                return 0;
            }
        }
        break;
    case WM_QUERYENDSESSION:
        // A log-off or shut-down is agreed to at once: nothing to save or ask.
        return TRUE;
    case WM_ENDSESSION:
        // The session ends: the process with it, without going back to the loop.
        if (wParam != FALSE) ExitProcess(0);
        return 0;
    case WM_DESTROY:
        handle_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TForm1::Command(int id, int code) {
    // BN_CLICKED and STN_CLICKED are both 0.
    if (code != BN_CLICKED) return;
    const int row = id - kFirstControlId;
    if (row < 0 || static_cast<std::size_t>(row) >= form::kControls.size()) return;
    const form::Control& control = form::kControls[static_cast<std::size_t>(row)];
    if (control.onClick.empty()) return;
    Guarded(HandlerNamed(control.onClick)->method);
}

void TForm1::Guarded(void (TForm1::*handler)()) {
    // Commands never overlap. While one runs, and while its box is open (the
    // window is disabled then), a click that another program posts to a
    // button does nothing.
    if (commandRunning_) return;
    struct Running {
        bool& flag;
        explicit Running(bool& running) : flag(running) { flag = true; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() { flag = false; }
    } running(commandRunning_);
    const calc::Ending ending = calc::RunCommand([this, handler] { (this->*handler)(); });
    if (ending.outcome == calc::Outcome::Failed) ShowErrorBox(handle_, ending.BoxText());
}

HWND TForm1::ControlOf(calc::Field field) const { return controls_[RowOf(form::ControlOf(field))]; }

std::string TForm1::Text(calc::Field field) const { return Utf8FromWide(WindowText(ControlOf(field))); }

void TForm1::SetText(calc::Field field, std::string_view text) {
    HWND control = ControlOf(field);
    const std::wstring wide = WideFromUtf8(text);
    SetWindowTextW(control, wide.c_str());
    if (form::ControlOf(field).kind != form::Kind::Label) return;
    // A label sizes itself to its text and grows to the right.
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, font_);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    RECT rect{};
    GetClientRect(control, &rect);
    SetWindowPos(control, nullptr, 0, 0, extent.cx, std::max(extent.cy, rect.bottom),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::ShowMessage(std::string_view text) { ShowMessageBox(handle_, text); }

void TForm1::FormCreate() {
    MoreVisible = false;
    ShowView(form::View::Compact);
}

void TForm1::ImageMoreClick() {
    ShowView(MoreVisible ? form::View::Compact : form::View::Expanded);
    MoreVisible = !MoreVisible;
}

void TForm1::BtnOKClick() {
    calc::Session session = MakeSession();
    calc::CalculateAsDelivered(session);
}

void TForm1::BtnAddOKClick() {
    calc::Session session = MakeSession();
    calc::CalculateSensitized(session);
}

// Clearing walks the window's edit fields in the order it created them.
void TForm1::BtnClearClick() { calc::ClearFields(*this, form::kEditFieldsInCreationOrder); }

void TForm1::BtnAddClearClick() { calc::ClearFields(*this, form::kEditFieldsInCreationOrder); }

void TForm1::ShowView(form::View view) {
    SetOuterSize(Scaled(form::OuterSize(view), dpi_));
    const HWND focus = GetFocus();
    for (const form::Control& control : form::kControls) {
        if (control.shown == form::Shown::InBothViews) continue;
        HWND child = controls_[RowOf(control)];
        // A hidden field keeps no focus: the window takes it, and the next
        // Tab starts the chain again.
        if (view == form::View::Compact && child == focus) SetFocus(handle_);
        ShowWindow(child, form::SeenIn(control, view) ? SW_SHOWNA : SW_HIDE);
    }
}

// The outer size, frame included; the top-left corner stays.
void TForm1::SetOuterSize(form::Size outer) {
    // A maximized window keeps covering the screen: the view's size waits
    // for the restore.
    if (IsZoomed(handle_) != FALSE) {
        restoredOuter_ = outer;
        return;
    }
    SetWindowPos(handle_, nullptr, 0, 0, outer.width, outer.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

calc::Session TForm1::MakeSession() { return calc::Session{*this, *this, Rates, decimalSeparator_}; }

} // namespace gbt4334::win
