// SPDX-License-Identifier: MIT
// The window's boxes as a person meets them: the message box of the commands
// and the error box, on both paths of the message box (the system's task
// dialog while visual styles are in effect, our own dialog without them).
//
// Suites by the prefix they need: Boxes runs in both prefixes, TaskDialog
// where Wine's theme is active (Wine's default), OwnDialog* where it is off.
#include "WindowDriver.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace window_driver;
using F = calc::Field;

const std::array<const char*, 9> kDelivered{"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};

// Whether a theme is active in this prefix, as the window's process sees it.
bool ThemeActive() {
    using Query = BOOL(WINAPI*)();
    HMODULE themes = LoadLibraryW(L"uxtheme.dll");
    if (themes == nullptr) return false;
    const auto isThemeActive =
        reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(themes, "IsThemeActive")));
    return isThemeActive != nullptr && isThemeActive() != FALSE;
}

// The window that has the keyboard focus in the thread of the given window.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) == FALSE) return nullptr;
    return info.hwndFocus;
}

// A key pressed and released, as the keyboard delivers it to the window with
// the focus; posted, so that a modal loop (of a box) takes it as its own.
void Press(HWND target, UINT key) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(target, WM_KEYDOWN, key, 1 | scan);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | scan | 0xC0000000LL));
}

bool IsDefaultButton(HWND button) { return (GetWindowLongW(button, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON; }

// No child draws an icon: no static of the icon kind, none holding one.
bool ShowsAnIcon(HWND box) {
    bool icon = false;
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(box, child, L"Static", nullptr)) {
        const auto type = GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK;
        icon = icon || type == SS_ICON || SendMessageW(child, STM_GETICON, 0, 0) != 0;
    }
    return icon;
}

// The screen (the monitor's whole rectangle) that shows the window, and its
// work area, the part no taskbar covers.
MONITORINFO MonitorOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Nothing of the window or of its visible children waits to be painted: a
// box that has just opened has painted its frame, its text and its button.
bool Painted(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE) != FALSE) return false;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE) != FALSE) return false;
    }
    return true;
}

// A screenshot of a box once it has painted, and once it is active where
// Wine makes it so (its caption repaints then): the picture only, so the box
// is not required to be active.
void SaveBoxScreenshot(HWND box, const std::string& name) {
    EXPECT_TRUE(WaitFor([&] { return Painted(box); })) << name << ": the box never painted";
    WaitFor([&] { return GetForegroundWindow() == box; }, std::chrono::seconds(10));
    DWORD_PTR result = 0;
    SendMessageTimeoutW(box, WM_NULL, 0, 0, SMTO_BLOCK, 60000, &result);
    SaveScreenshot(box, name);
}

class BoxDriver : public WindowTest {
protected:
    // The box, once it shows its button.
    HWND WaitForBox() {
        HWND box = nullptr;
        EXPECT_TRUE(WaitFor([&] {
            box = FindBox(process_.dwProcessId);
            return box != nullptr && IsWindowVisible(GetDlgItem(box, IDOK)) != FALSE;
        })) << "no box";
        return box;
    }

    bool Closes(HWND box) { return WaitFor([&] { return !IsWindow(box); }); }

    // The box's message, its one "OK" (the default button, which gives the
    // OK result) and its owner, the window.
    void ExpectMessageBox(HWND box, std::string_view message) {
        wchar_t className[32] = {};
        GetClassNameW(box, className, 32);
        EXPECT_EQ(std::wstring(className), L"#32770");
        EXPECT_EQ(TextOf(box), Wide(form::kApplicationTitle));
        EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
        EXPECT_FALSE(IsWindowEnabled(window_)) << "the window takes input while the box is open";
        EXPECT_EQ(BoxMessage(box), Wide(message));
        EXPECT_EQ(BoxButtons(box), std::vector<std::wstring>{L"OK"});
        HWND ok = GetDlgItem(box, IDOK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(TextOf(ok), L"OK");
        EXPECT_TRUE(IsDefaultButton(ok));
        EXPECT_FALSE(ShowsAnIcon(box));
    }

    // The focus in EditOD, where the window starts a person off.
    void WaitForStartingFocus() {
        ASSERT_TRUE(WaitFor([&] { return FocusOf(window_) == Control(F::EditOD); })) << "EditOD has no focus";
    }

    // Tab from EditOD until the button has the focus, then Space on it.
    void PressByKeyboard(std::string_view button) {
        WaitForStartingFocus();
        for (const form::Control* control : form::TabChain(form::View::Compact)) {
            if (control->name == button) break;
            HWND from = Control(control->name);
            Press(from, VK_TAB);
            ASSERT_TRUE(WaitFor([&] { return FocusOf(window_) != from; })) << "Tab left the focus in " << control->name;
        }
        ASSERT_EQ(FocusOf(window_), Control(button));
        Press(Control(button), VK_SPACE);
    }
};

class Boxes : public BoxDriver {};

// The width test: its message shows while the width field still holds the
// width; the field empties once the box has closed; nothing else changes.
TEST_F(Boxes, TheWidthMessageShowsBeforeTheWidthEmpties) {
    struct Case {
        const calc::Panel& panel;
        const char* button;
    };
    const Case cases[] = {{calc::kAsDelivered, "BtnOK"}, {calc::kSensitized, "BtnAddOK"}};
    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Expanded));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // OD 20, WT 2: a bore of 16, narrower than the width 17.
        const std::array<const char*, 9> inputs{"20", "2", "30", "17", "10.5", "10.45", "10.4", "2", "2"};
        Fill(c.panel, inputs);
        Click(c.button);
        HWND box = WaitForBox();
        ASSERT_NE(box, nullptr);
        ExpectMessageBox(box, calc::kWidthMessage);
        EXPECT_EQ(Text(c.panel.width), L"17") << "the width emptied before the box closed";
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        ASSERT_TRUE(Closes(box));
        EXPECT_TRUE(WaitFor([&] { return Text(c.panel.width).empty(); })) << "the width stayed";
        const std::array<F, 9> fields = c.panel.Inputs();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i] != c.panel.width) {
                EXPECT_EQ(Text(fields[i]), Wide(inputs[i])) << calc::FieldName(fields[i]);
            }
        }
        EXPECT_EQ(Text(c.panel.rate), L"");
    }
}

// What a command wrote before its error keeps its new value; what comes
// after keeps its old one; the error box shows while it is so.
TEST_F(Boxes, AnErrorAfterEarlierWritesKeepsThem) {
    // No mass lost as delivered: rates 0/0, whose sum divides the ratio.
    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.4", "10.4", "10.4", "2", "2"});
    Click("BtnOK");
    ASSERT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"0/0"; })) << OpenBox();
    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Expanded));
    Fill(calc::kSensitized, {"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"});
    Click("BtnAddOK");
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxMessage(box), L"Floating point division by zero.");
    EXPECT_TRUE(ShowsAnIcon(box)) << "the error box shows the stop sign";
    // Written before the ratio failed, and shown while its error is.
    EXPECT_EQ(Text(F::EditAddRate), L"125.83/125.83");
    EXPECT_EQ(Text(F::LabelRateBi), L"");
    SaveBoxScreenshot(box, "error-box.png");
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(Closes(box));
    EXPECT_EQ(Text(F::EditAddRate), L"125.83/125.83");
    EXPECT_EQ(Text(F::LabelRateBi), L"");
    EXPECT_EQ(Text(F::EditRate), L"0/0");

    // A run that fails at period 2 stores neither of its rates, and the
    // result field keeps the last complete run: the ratio formed next is
    // still that of the rates the window shows, 4 (and not 2, from a rate of
    // period 1 that no field shows).
    Fill(calc::kAsDelivered, kDelivered);
    Click("BtnOK");
    ASSERT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();
    SetText(F::EditWeight1, "10.6");
    SetText(F::EditTime2, "0");
    Click("BtnOK");
    box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxMessage(box), L"Floating point division by zero.");
    EXPECT_EQ(Text(F::EditRate), L"31.46/31.46");
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(Closes(box));
    EXPECT_EQ(Text(F::EditRate), L"31.46/31.46");
    Click("BtnAddOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::LabelRateBi) == L"4"; })) << OpenBox();
}

// After either box the focus is back on the button that was pressed, whether
// by the mouse or by the keyboard, and the box closes by the keyboard.
TEST_F(Boxes, GiveTheFocusBackToThePressedButton) {
    struct Case {
        const char* why;
        std::array<const char*, 9> inputs;
        std::string_view message;
        bool byKeyboard;
    };
    const Case cases[] = {
        {"message box, mouse", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""}, calc::kEmptyFieldMessage,
         false},
        {"message box, keyboard", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""},
         calc::kEmptyFieldMessage, true},
        {"error box, mouse", {"25", "2", "30", "10", "10.5", "10.45", "abc", "2", "2"},
         "'abc' is not a valid floating point value.", false},
        {"error box, keyboard", {"25", "2", "30", "10", "10.5", "10.45", "abc", "2", "2"},
         "'abc' is not a valid floating point value.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fill(calc::kAsDelivered, c.inputs);
        if (c.byKeyboard) {
            // From EditOD, where the focus starts again.
            PostMessageW(Control(F::EditOD), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            PostMessageW(Control(F::EditOD), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
            PressByKeyboard("BtnOK");
        } else {
            Click("BtnOK");
        }
        HWND box = WaitForBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(BoxMessage(box), Wide(c.message));
        HWND boxFocus = nullptr;
        ASSERT_TRUE(WaitFor([&] { return IsChild(box, boxFocus = FocusOf(box)) != FALSE; })) << "the box has no focus";
        Press(boxFocus, VK_RETURN);
        ASSERT_TRUE(Closes(box)) << "Enter did not close the box";
        EXPECT_TRUE(WaitFor([&] { return FocusOf(window_) == Control("BtnOK"); })) << "the focus went elsewhere";
        EXPECT_TRUE(IsWindowEnabled(window_));
    }
}

// The boxes of the process open now.
std::vector<HWND> BoxesOf(DWORD process) {
    std::vector<HWND> boxes;
    const std::wstring title = Wide(form::kApplicationTitle);
    for (HWND window = FindWindowW(L"#32770", title.c_str()); window != nullptr;
         window = FindWindowExW(nullptr, window, L"#32770", title.c_str())) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && IsWindowVisible(window)) boxes.push_back(window);
    }
    return boxes;
}

// Commands never overlap. The window takes no input while a box of its
// command is open, but another program can still post a click to a button
// or the picture, or the command itself: none of them runs anything, and no
// second box opens. The window goes on as before once the box is closed.
TEST_F(Boxes, ClicksPostedWhileABoxIsOpenRunNothing) {
    struct Case {
        const char* why;
        std::array<const char*, 9> inputs;
        std::string_view message;
    };
    const Case cases[] = {
        {"message box", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""}, calc::kEmptyFieldMessage},
        {"error box", {"25", "2", "30", "10", "10.5", "10.45", "abc", "2", "2"}, "'abc' is not a valid floating point value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fill(calc::kAsDelivered, c.inputs);
        Click("BtnOK");
        HWND box = WaitForBox();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(BoxMessage(box), Wide(c.message));

        for (const char* button : {"BtnOK", "BtnClear", "BtnAddOK", "BtnAddClear"}) Click(button);
        const int ok = GetDlgCtrlID(Control("BtnOK"));
        PostMessageW(window_, WM_COMMAND, MAKEWPARAM(ok, BN_CLICKED), reinterpret_cast<LPARAM>(Control("BtnOK")));
        ClickPicture();
        // The box's loop handles the thread's posted messages in their
        // order: once this limit shows, every click before it has been
        // handled. (A field's limit, as its text may be cleared.)
        HWND field = Control(F::EditWT);
        const auto limitIs = [&](LRESULT limit) {
            return WaitFor([&] { return SendMessageW(field, EM_GETLIMITTEXT, 0, 0) == limit; });
        };
        const LRESULT limit = SendMessageW(field, EM_GETLIMITTEXT, 0, 0);
        PostMessageW(field, EM_SETLIMITTEXT, 12345, 0);
        ASSERT_TRUE(limitIs(12345)) << "the clicks were never handled";
        PostMessageW(field, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
        ASSERT_TRUE(limitIs(limit));

        EXPECT_EQ(BoxesOf(process_.dwProcessId), std::vector<HWND>{box}) << "another box opened";
        const std::array<F, 9> fields = calc::kAsDelivered.Inputs();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(Text(fields[i]), Wide(c.inputs[i])) << "cleared: " << calc::FieldName(fields[i]);
        }
        EXPECT_FALSE(IsWindowVisible(Control("GroupBoxResult"))) << "the view switched";

        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        ASSERT_TRUE(Closes(box));
        EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(window_) != FALSE; }));
    }
    // And it goes on: the next click calculates.
    Fill(calc::kAsDelivered, kDelivered);
    Click("BtnOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();
    EXPECT_TRUE(BoxesOf(process_.dwProcessId).empty());
}

// Where Wine's theme is active: the system's task dialog.
class TaskDialog : public BoxDriver {
protected:
    void SetUp() override {
        ASSERT_TRUE(ThemeActive()) << "this prefix has no active theme";
        BoxDriver::SetUp();
    }
};

TEST_F(TaskDialog, TheMessageIsTheSystemsTaskDialog) {
    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""});
    Click("BtnOK");
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr);
    ExpectMessageBox(box, calc::kEmptyFieldMessage);
    SaveBoxScreenshot(box, "message-box-task-dialog.png");
    // Escape is not tried: Wine's task dialog ignores it when it has no
    // cancel button, cancellation allowed or not (Windows closes it).
    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(Closes(box)) << "the close button did not close the box";
    EXPECT_EQ(Text(F::EditRate), L"");
}

// Where no theme is active: our own dialog.
class OwnDialog : public BoxDriver {
protected:
    void SetUp() override {
        ASSERT_FALSE(ThemeActive()) << "this prefix has an active theme";
        BoxDriver::SetUp();
    }
};

TEST_F(OwnDialog, TheMessageIsOurOwnDialogCentredOnTheScreen) {
    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""});
    Click("BtnOK");
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr);
    ExpectMessageBox(box, calc::kEmptyFieldMessage);
    // Centred on the screen, not on its work area, where they differ.
    RECT outer{};
    GetWindowRect(box, &outer);
    const RECT screen = MonitorOf(window_).rcMonitor;
    EXPECT_NEAR(outer.left + outer.right, screen.left + screen.right, 1);
    EXPECT_NEAR(outer.top + outer.bottom, screen.top + screen.bottom, 1);
    // The button within the box, below the text.
    RECT ok{}, text{};
    GetWindowRect(GetDlgItem(box, IDOK), &ok);
    GetWindowRect(FindWindowExW(box, nullptr, L"Static", nullptr), &text);
    EXPECT_TRUE(Inside(ok, outer));
    EXPECT_TRUE(Inside(text, outer));
    EXPECT_GE(ok.top, text.bottom);
    SaveBoxScreenshot(box, "message-box-own.png");
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(Closes(box));
}

// Enter, Escape and the close button each close it, and the command goes on
// only then: here it ends, and the window takes input again.
TEST_F(OwnDialog, EnterEscapeAndTheCloseButtonEachCloseIt) {
    enum class Way { Enter, Escape, CloseButton };
    const std::pair<Way, const char*> ways[] = {
        {Way::Enter, "Enter"}, {Way::Escape, "Escape"}, {Way::CloseButton, "close button"}};
    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""});
    for (const auto& [way, why] : ways) {
        SCOPED_TRACE(why);
        Click("BtnOK");
        HWND box = WaitForBox();
        ASSERT_NE(box, nullptr);
        HWND focus = nullptr;
        ASSERT_TRUE(WaitFor([&] { return IsChild(box, focus = FocusOf(box)) != FALSE; })) << "the box has no focus";
        EXPECT_EQ(focus, GetDlgItem(box, IDOK));
        switch (way) {
        case Way::Enter: Press(focus, VK_RETURN); break;
        case Way::Escape: Press(focus, VK_ESCAPE); break;
        case Way::CloseButton: PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        }
        ASSERT_TRUE(Closes(box));
        EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(window_) != FALSE; }));
        EXPECT_EQ(Text(F::EditRate), L"");
    }
}

// Texts the commands never show, through a program of its own that shows one
// message box with the text it is given.
class OwnDialogProbe : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ThemeActive()) << "this prefix has an active theme";
        const char* probe = std::getenv("GBT4334_MESSAGE_PROBE");
        ASSERT_NE(probe, nullptr) << "GBT4334_MESSAGE_PROBE names no program";
        probe_ = probe;
    }

    void TearDown() override {
        // Left by a case that failed, with its box open.
        if (process_.hProcess == nullptr) return;
        TerminateProcess(process_.hProcess, 99);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    HWND Show(const std::wstring& text) {
        std::wstring commandLine = L"\"" + WindowsPath(probe_) + L"\" \"" + text + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        EXPECT_TRUE(test_support::CreateProcessRetryingW(nullptr, commandLine.data(), FALSE, 0, nullptr,
                                   &startup, &process_));
        HWND box = nullptr;
        EXPECT_TRUE(WaitFor([&] {
            box = FindBox(process_.dwProcessId);
            return box != nullptr && IsWindowVisible(GetDlgItem(box, IDOK)) != FALSE;
        })) << "no box";
        return box;
    }

    std::string probe_;
    PROCESS_INFORMATION process_{};
};

// The metrics of the system's message font, which the box uses.
TEXTMETRICW MessageFontMetrics() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return text;
}

TEST_F(OwnDialogProbe, ALongTextWrapsAtHalfTheScreenAndStaysOnIt) {
    // The longest line against half the screen's width.
    enum class Lines { Short, MostOfHalf, AllOfHalf };
    struct Case {
        const char* why;
        std::wstring text;
        int leastLines;
        Lines lines;
        const char* shot;
    };
    std::wstring words, lines;
    for (int i = 0; i < 40; ++i) words += Wide(calc::kWidthMessage) + L" some words between ";
    for (int i = 0; i < 200; ++i) lines += L"line " + std::to_wstring(i) + L"\n";
    const Case cases[] = {
        {"words", words, 10, Lines::MostOfHalf, "message-box-long.png"},
        // Broken inside the word: each line but the last as long as a line
        // can be, within a character.
        {"one word longer than a line", std::wstring(300, L'x'), 2, Lines::AllOfHalf, "message-box-long-word.png"},
        {"more lines than the screen holds", lines, 20, Lines::Short, "message-box-many-lines.png"},
    };
    const TEXTMETRICW font = MessageFontMetrics();
    const int lineHeight = font.tmHeight;
    ASSERT_GT(lineHeight, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HWND box = Show(c.text);
        ASSERT_NE(box, nullptr);
        HWND text = FindWindowExW(box, nullptr, L"Static", nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(TextOf(text).size(), c.text.size());
        EXPECT_EQ(TextOf(text).substr(0, 200), c.text.substr(0, 200));
        RECT outer{}, inner{}, ok{};
        GetWindowRect(box, &outer);
        GetWindowRect(text, &inner);
        GetWindowRect(GetDlgItem(box, IDOK), &ok);
        const MONITORINFO monitor = MonitorOf(box);
        EXPECT_TRUE(Inside(outer, monitor.rcWork)) << "the box leaves the work area";
        EXPECT_TRUE(Inside(inner, outer));
        EXPECT_TRUE(Inside(ok, outer));
        // Wrapped within half the screen's width (not the work area's), and
        // filling most or all of it.
        const int half = (monitor.rcMonitor.right - monitor.rcMonitor.left) / 2;
        const int width = inner.right - inner.left;
        EXPECT_LE(width, half) << "the text is wider than half the screen";
        if (c.lines == Lines::MostOfHalf) {
            EXPECT_GE(width, half * 4 / 5) << "the text wraps short of half the screen";
        } else if (c.lines == Lines::AllOfHalf) {
            EXPECT_GT(width, half - font.tmMaxCharWidth) << "the text wraps short of half the screen";
        }
        EXPECT_GE(inner.bottom - inner.top, c.leastLines * lineHeight);
        SaveBoxScreenshot(box, c.shot);
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
        EXPECT_EQ(WaitForSingleObject(process_.hProcess, 60000), WAIT_OBJECT_0);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
        process_ = {};
    }
}

} // namespace
