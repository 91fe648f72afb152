// SPDX-License-Identifier: MIT
// The driver of the window program, which it uses as a person does, from
// another process: it starts the program, finds the window by its caption and
// the controls through the window's description (each control's ID is its
// row). Clicks are posted, not sent: a message box is modal, and the driver
// must stay free to answer it. Every wait is for a condition, with a generous
// limit for a loaded machine.
#pragma once
#include "calc/fields.h"
#include "calc/messages.h"
#include "form/Queries.h"
#include "form/Window.h"

#include "Png.h"
#include "tests/support/CreateProcess_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace window_driver {

// The program under test and the folder for screenshots, from the command line.
extern std::string gProgram;
extern std::string gShots;

inline std::wstring Wide(std::string_view text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The build's paths are Linux ones; Wine shows the Linux root as drive Z:.
inline std::wstring WindowsPath(const std::string& path) { return Wide(path.starts_with('/') ? "Z:" + path : path); }

// WM_GETTEXT, not GetWindowText: for a window of another process that reads
// only the text it was created with, never what an edit field holds now.
inline std::wstring TextOf(HWND window) {
    std::array<wchar_t, 4096> text{};
    const auto length = static_cast<int>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return std::wstring(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

// Polls the condition until it holds or the limit passes; the short pause
// only keeps the poll from taking a core.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

inline std::size_t RowOf(std::string_view name) {
    const form::Control* control = form::FindControl(name);
    EXPECT_NE(control, nullptr) << name;
    return static_cast<std::size_t>(control - form::kControls.data());
}

// A box of the window's process with the application title as its caption.
inline HWND FindBox(DWORD process) {
    const std::wstring title = Wide(form::kApplicationTitle);
    HWND found = nullptr;
    for (HWND window = FindWindowW(L"#32770", title.c_str()); window != nullptr;
         window = FindWindowExW(nullptr, window, L"#32770", title.c_str())) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && IsWindowVisible(window)) found = window;
    }
    return found;
}

// The box's message: its static texts, joined (the icon's static has none).
inline std::wstring BoxMessage(HWND box) {
    std::wstring message;
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(box, child, L"Static", nullptr)) {
        message += TextOf(child);
    }
    return message;
}

inline std::vector<std::wstring> BoxButtons(HWND box) {
    std::vector<std::wstring> buttons;
    for (HWND child = FindWindowExW(box, nullptr, L"Button", nullptr); child != nullptr;
         child = FindWindowExW(box, child, L"Button", nullptr)) {
        if (IsWindowVisible(child)) buttons.push_back(TextOf(child));
    }
    return buttons;
}

// What the screen shows of a control (or of the window itself), as
// COLORREFs, the top row first: its whole window rectangle, or with `client`
// its client area. Read through the top window's DC: under Wine a child
// window of another process gives a DC that reads back nothing it shows.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;

    COLORREF At(int x, int y) const {
        return colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    // How many pixels in columns [from, to) have the colour.
    int Count(COLORREF colour, int from = 0, int to = -1) const {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = from; x < (to < 0 ? width : to); ++x) count += At(x, y) == colour ? 1 : 0;
        }
        return count;
    }
};

inline Pixels PixelsOf(HWND control, bool client = false) {
    HWND window = GetAncestor(control, GA_ROOT);
    RECT outer{}, area{};
    GetWindowRect(window, &outer);
    if (client) {
        GetClientRect(control, &area);
        MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&area), 2);
    } else {
        GetWindowRect(control, &area);
    }
    Pixels pixels{area.right - area.left, area.bottom - area.top, {}};
    HDC source = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height; // the top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width, pixels.height, source, area.left - outer.left, area.top - outer.top, SRCCOPY);
    GdiFlush();
    const auto* bgrx = static_cast<const std::uint8_t*>(bits);
    pixels.colours.reserve(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    for (std::size_t i = 0; i < pixels.colours.capacity(); ++i) {
        pixels.colours.push_back(RGB(bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]));
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return pixels;
}

// The window, frame included, as a PNG file, once the window and every
// control have painted.
inline void SaveScreenshot(HWND window, const std::string& name) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const Pixels pixels = PixelsOf(window);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.colours.size() * 3);
    for (const COLORREF colour : pixels.colours) {
        rgb.insert(rgb.end(), {GetRValue(colour), GetGValue(colour), GetBValue(colour)});
    }
    const std::string path = gShots + "/" + name;
    EXPECT_TRUE(WritePng(path, pixels.width, pixels.height, rgb)) << "cannot write " << path;
}

// A variant of the window that the tests build from the program's own
// objects (tests/windows/CMakeLists.txt), by the environment variable that
// names it.
inline std::string TestProgram(const char* variable) {
    const char* path = std::getenv(variable);
    EXPECT_NE(path, nullptr) << variable << " names no program";
    return path != nullptr ? path : "";
}

class WindowTest : public testing::Test {
protected:
    // The program each test starts: the window as it ships, unless a test
    // needs a variant.
    virtual std::string Program() const { return gProgram; }

    void SetUp() override {
        const std::string program = Program();
        ASSERT_FALSE(program.empty());
        std::wstring commandLine = L"\"" + WindowsPath(program) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        ASSERT_TRUE(test_support::CreateProcessRetryingW(nullptr, commandLine.data(), FALSE, 0, nullptr,
                                                         &startup, &process_))
            << "cannot start " << program;
        const std::wstring caption = Wide(form::kCaption);
        ASSERT_TRUE(WaitFor([&] {
            window_ = FindWindowW(L"TForm1", caption.c_str());
            return window_ != nullptr && IsWindowVisible(window_);
        })) << "no visible window captioned \"" << form::kCaption << "\"";
    }

    void TearDown() override {
        if (process_.hProcess == nullptr) return;
        if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
        // Closing asks nothing: the process ends, with 0.
        const bool ended = WaitForSingleObject(process_.hProcess, 60000) == WAIT_OBJECT_0;
        EXPECT_TRUE(ended) << "the window did not close";
        if (!ended) TerminateProcess(process_.hProcess, 99);
        DWORD status = 99;
        GetExitCodeProcess(process_.hProcess, &status);
        EXPECT_EQ(status, 0u);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    HWND Control(std::string_view name) { return GetDlgItem(window_, 100 + static_cast<int>(RowOf(name))); }
    HWND Control(calc::Field field) { return Control(calc::FieldName(field)); }

    void SetText(calc::Field field, std::string_view text) {
        SendMessageW(Control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    }
    std::wstring Text(calc::Field field) { return TextOf(Control(field)); }

    void Fill(const calc::Panel& panel, const std::array<const char*, 9>& inputs) {
        const std::array<calc::Field, 9> fields = panel.Inputs();
        for (std::size_t i = 0; i < fields.size(); ++i) SetText(fields[i], inputs[i]);
    }

    void Click(std::string_view button) { PostMessageW(Control(button), BM_CLICK, 0, 0); }

    // A press and release over the picture, which is no button.
    void ClickPicture() {
        HWND picture = Control("ImageMore");
        PostMessageW(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        PostMessageW(picture, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    }

    form::Size OuterSize() {
        RECT rect{};
        GetWindowRect(window_, &rect);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }

    bool WaitForView(form::View view) {
        const form::Size outer = form::OuterSize(view);
        return WaitFor([&] { return OuterSize() == outer && IsWindowVisible(Control("GroupBoxResult")) == (view == form::View::Expanded); });
    }

    // Every control where the description puts it, shown in the views it
    // names, with its caption and its state.
    void ExpectLayout(form::View view) {
        SCOPED_TRACE(view == form::View::Compact ? "compact" : "expanded");
        EXPECT_EQ(OuterSize(), form::OuterSize(view));
        EXPECT_EQ(TextOf(window_), Wide(form::kCaption));
        for (const form::Control& control : form::kControls) {
            SCOPED_TRACE(std::string(control.name));
            HWND child = Control(control.name);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(IsWindowVisible(child) != FALSE, form::SeenIn(control, view));
            EXPECT_EQ(IsWindowEnabled(child) != FALSE, control.enabled);
            RECT rect{};
            GetWindowRect(child, &rect);
            MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
            const form::Rect expected = form::ClientRect(control);
            EXPECT_EQ((form::Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}), expected)
                << "at " << rect.left << "," << rect.top << " size " << rect.right - rect.left << "x"
                << rect.bottom - rect.top;
            if (control.kind != form::Kind::Edit && control.kind != form::Kind::Picture) {
                EXPECT_EQ(TextOf(child), Wide(control.caption));
            }
            const bool tabStop = (GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) != 0;
            EXPECT_EQ(tabStop, form::TakesFocus(control));
        }
    }

    // Tab goes through the chain the description gives for the view, from
    // EditOD on, and wraps around; Shift+Tab goes back the same way.
    void ExpectTabChain(form::View view) {
        const std::vector<const form::Control*> chain = form::TabChain(view);
        ASSERT_FALSE(chain.empty());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const form::Control& next = *chain[(i + 1) % chain.size()];
            SCOPED_TRACE(std::string(chain[i]->name) + " -> " + std::string(next.name));
            HWND from = Control(chain[i]->name);
            EXPECT_EQ(GetNextDlgTabItem(window_, from, FALSE), Control(next.name));
            EXPECT_EQ(GetNextDlgTabItem(window_, Control(next.name), TRUE), from);
        }
    }

    // Waits for the box, checks it and presses its one button.
    void AnswerBox(std::string_view message) {
        HWND box = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (box = FindBox(process_.dwProcessId)) != nullptr; })) << "no box";
        EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
        EXPECT_EQ(BoxMessage(box), Wide(message));
        EXPECT_EQ(BoxButtons(box), std::vector<std::wstring>{L"OK"});
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); })) << "the box stayed";
    }

    // What a box left open says, for a failure's message.
    std::string OpenBox() {
        HWND box = FindBox(process_.dwProcessId);
        if (box == nullptr) return "no box is open";
        const std::wstring text = BoxMessage(box);
        std::string utf8(text.size() * 3, '\0');
        utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                                 utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
        return "a box is open: " + utf8;
    }

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// The window of the given process with the window's caption, once visible.
inline HWND FindProgramWindow(DWORD process) {
    const std::wstring caption = Wide(form::kCaption);
    for (HWND window = FindWindowW(L"TForm1", caption.c_str()); window != nullptr;
         window = FindWindowExW(nullptr, window, L"TForm1", caption.c_str())) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

// The control of the window's thread that has the keyboard focus.
inline HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) == FALSE) return nullptr;
    return info.hwndFocus;
}

// The program started as a starter that asks for a show state does
// (STARTF_USESHOWWINDOW); each test starts and closes it itself, as often as
// it needs.
class WindowStartTest : public WindowTest {
protected:
    void SetUp() override {}

    void Start(WORD showWindow) {
        const std::string program = Program();
        ASSERT_FALSE(program.empty());
        std::wstring commandLine = L"\"" + WindowsPath(program) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = showWindow;
        ASSERT_TRUE(test_support::CreateProcessRetryingW(nullptr, commandLine.data(), FALSE, 0, nullptr,
                                                         &startup, &process_))
            << "cannot start " << program;
        ASSERT_TRUE(WaitFor([&] { return (window_ = FindProgramWindow(process_.dwProcessId)) != nullptr; }))
            << "no visible window captioned \"" << form::kCaption << "\"";
    }

    // Closes the window as TearDown does: nothing asked, exit code 0.
    void Close() {
        WindowTest::TearDown();
        process_ = {};
        window_ = nullptr;
    }
};

} // namespace window_driver
