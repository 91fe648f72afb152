// SPDX-License-Identifier: MIT
// The window's keys, focus, picture, tool tip and result fields, used as a
// person uses them: real keystrokes and mouse moves through SendInput, with
// the window in front. Input reaches the window's thread in the order it was
// given, so a Tab whose move of the focus is seen shows that everything sent
// before it has been handled.
#include "Input.h"
#include "WindowDriver.h"

#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace window_driver;
using F = calc::Field;

class KeysTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(BringToFront(window_)) << "the window did not come to the front";
        // The first control of the chain has the focus when the window opens.
        ASSERT_TRUE(WaitForFocus(Control(F::EditOD)));
    }

    HWND Focus() { return FocusOf(window_); }
    bool WaitForFocus(HWND control) { return WaitFor([&] { return Focus() == control; }); }

    // Tab (Shift+Tab backwards) and the move of the focus it makes.
    ::testing::AssertionResult Tab(bool backwards = false) {
        HWND before = Focus();
        PressKey(VK_TAB, backwards);
        if (WaitFor([&] { return Focus() != before; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "Tab did not move the focus";
    }

    // Tab until the control has the focus.
    ::testing::AssertionResult TabTo(std::string_view name) {
        for (int i = 0; i <= static_cast<int>(form::kControls.size()); ++i) {
            if (Focus() == Control(name)) return ::testing::AssertionSuccess();
            if (!Tab()) return ::testing::AssertionFailure() << "Tab stuck before " << name;
        }
        return ::testing::AssertionFailure() << "Tab never reached " << name;
    }

    // Everything sent so far has been handled: a Tab after it has moved the
    // focus.
    ::testing::AssertionResult AllHandled() { return Tab(); }

    // The view by what is shown, not by the window's size, which follows the
    // screen's density.
    bool Shows(form::View view) {
        for (const form::Control& control : form::kControls) {
            if (control.kind == form::Kind::GroupBox &&
                (IsWindowVisible(Control(control.name)) != FALSE) != form::SeenIn(control, view)) {
                return false;
            }
        }
        return true;
    }
    bool WaitForShown(form::View view) { return WaitFor([&] { return Shows(view); }); }

    void FillValidAsDelivered() { Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"}); }
};

// The selection of an edit field as [start, end).
std::pair<int, int> Selection(HWND field) {
    const auto packed = static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
}

// Tab and Shift+Tab visit both views' chains in the order the description
// gives, wrapping around; each field they reach has its whole text selected.
TEST_F(KeysTest, TabAndShiftTabWalkBothChainsSelectingEachFieldsText) {
    for (const calc::Field field : calc::kEditFields) {
        if (form::TakesFocus(form::ControlOf(field))) SetText(field, "12.5");
    }
    for (const form::View view : {form::View::Compact, form::View::Expanded}) {
        SCOPED_TRACE(view == form::View::Compact ? "compact" : "expanded");
        if (view == form::View::Expanded) {
            ClickPicture();
            ASSERT_TRUE(WaitForShown(form::View::Expanded));
        }
        const std::vector<const form::Control*> chain = form::TabChain(view);
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            ASSERT_TRUE(WaitForFocus(Control(F::EditOD)));
            // A field keeps its selection when it loses the focus: start
            // each walk with none.
            for (const form::Control* control : chain) {
                SendMessageW(Control(control->name), EM_SETSEL, 0, 0);
            }
            for (std::size_t step = 1; step <= chain.size(); ++step) {
                const std::size_t index = backwards ? (chain.size() - step) % chain.size() : step % chain.size();
                const form::Control& next = *chain[index];
                SCOPED_TRACE(std::string(next.name));
                ASSERT_TRUE(Tab(backwards));
                EXPECT_EQ(Focus(), Control(next.name));
                // The focus shows before the field has handled it: wait.
                if (next.kind == form::Kind::Edit) {
                    HWND field = Control(next.name);
                    EXPECT_TRUE(WaitFor([&] { return Selection(field) == std::make_pair(0, 4); }))
                        << "the text is not selected";
                }
            }
        }
    }
}

// A click in the middle of a field's text puts the caret there and selects
// nothing; the next Tab selects all of the next field.
TEST_F(KeysTest, AClickInAFieldSelectsNothing) {
    SetText(F::EditWT, "123456789");
    SetText(F::EditLong, "30");
    ClickAt(CentreOf(Control(F::EditWT)));
    ASSERT_TRUE(WaitForFocus(Control(F::EditWT)));
    // The caret where the click was, inside the text, and nothing selected.
    EXPECT_TRUE(WaitFor([&] {
        const auto [start, end] = Selection(Control(F::EditWT));
        return start == end && start > 0 && start < 9;
    })) << "selected " << Selection(Control(F::EditWT)).first << " to " << Selection(Control(F::EditWT)).second;
    ASSERT_TRUE(Tab());
    EXPECT_EQ(Focus(), Control(F::EditLong));
    EXPECT_TRUE(WaitFor([&] { return Selection(Control(F::EditLong)) == std::make_pair(0, 2); }));
}

// A field's length and whole text, read as another process can (WM_GETTEXT
// copies the text across, however long).
LRESULT LengthOf(HWND field) { return SendMessageW(field, WM_GETTEXTLENGTH, 0, 0); }

std::wstring WholeTextOf(HWND field) {
    std::wstring text(static_cast<std::size_t>(LengthOf(field)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(field, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The clipboard holding a text, as another program leaves it; the text stays
// there after the owner, a hidden window of the test's, is gone.
bool PutOnClipboard(const std::wstring& text) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (owner == nullptr) return false;
    bool put = false;
    // Another program may hold the clipboard for a moment.
    if (WaitFor([&] { return OpenClipboard(owner) != FALSE; })) {
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        if (memory != nullptr) {
            std::memcpy(GlobalLock(memory), text.c_str(), bytes);
            GlobalUnlock(memory);
            put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            if (!put) GlobalFree(memory);
        }
        CloseClipboard();
    }
    DestroyWindow(owner);
    return put;
}

// A field takes a text of any length, past the 32,767 characters at which an
// EDIT stops what is typed or pasted unless told (Wine's at 30,000): a field
// of each panel takes a paste with Ctrl+V, one of 100,000 characters, the
// other of 32,766 and then the typing of two more; every field can hold
// more; and the calculations read the whole texts, zeros before each value.
// (Under Wine an EDIT takes seconds for each key and each paint once it holds
// tens of thousands of characters: hence the short typing.)
TEST_F(KeysTest, FieldsTakeAPasteAndTypingPastTheOldLimit) {
    const std::chrono::seconds kLongTextLimit(300);
    for (const calc::Field field : calc::kEditFields) {
        EXPECT_GT(SendMessageW(Control(field), EM_GETLIMITTEXT, 0, 0), 100000) << calc::FieldName(field);
    }
    struct Case {
        F field;
        std::wstring pasted;
        const wchar_t* typed;
    };
    // The longest last: each time it loses the focus Wine paints it anew,
    // which takes seconds, and the clicks below are posted to the buttons.
    const Case cases[] = {
        {F::EditAddWidth, std::wstring(32766, L'0'), L"10"},
        {F::EditOD, std::wstring(99998, L'0') + L"25", L""},
    };
    Fill(calc::kAsDelivered, {"", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"});
    Fill(calc::kSensitized, {"25", "2", "30", "", "10.5", "10.3", "10.1", "2", "2"});
    ClickPicture();
    ASSERT_TRUE(WaitForShown(form::View::Expanded));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(calc::FieldName(c.field)));
        ASSERT_TRUE(PutOnClipboard(c.pasted));
        HWND field = Control(c.field);
        ClickAt(CentreOf(field));
        ASSERT_TRUE(WaitForFocus(field));
        PressKeyWith(VK_CONTROL, 'V');
        const auto holds = [&](std::size_t length) {
            return WaitFor([&] { return LengthOf(field) == static_cast<LRESULT>(length); }, kLongTextLimit);
        };
        ASSERT_TRUE(holds(c.pasted.size())) << "the paste stopped at " << LengthOf(field) << " characters";
        const std::wstring typed = c.typed;
        TypeText(typed);
        ASSERT_TRUE(holds(c.pasted.size() + typed.size())) << "the typing stopped at " << LengthOf(field) << " characters";
        EXPECT_TRUE(WholeTextOf(field) == c.pasted + typed);
    }
    Click("BtnOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();
    Click("BtnAddOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::LabelRateBi) == L"4"; })) << OpenBox();
    EXPECT_EQ(Text(F::EditAddRate), L"125.83/125.83");
}

// Enter and Space on a focused button click it: the calculation, then the
// clearing. The button has the focus by Tab, or by a press on it that slid
// off it (no click, and no dialog manager to make it the default button).
TEST_F(KeysTest, EnterAndSpaceOnAFocusedButtonClickIt) {
    struct Case {
        const char* what;
        WORD key;
        bool byMouse;
    };
    const Case cases[] = {
        {"Enter, focused by Tab", VK_RETURN, false},
        {"Space, focused by Tab", VK_SPACE, false},
        {"Enter, focused by a press", VK_RETURN, true},
        {"Space, focused by a press", VK_SPACE, true},
    };
    // Where a press slides off to: the bare window below the group boxes.
    RECT frame{};
    GetWindowRect(Control("GroupBoxCaculator"), &frame);
    const POINT off{frame.left + 4, frame.bottom + 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* button : {"BtnOK", "BtnClear"}) {
            SCOPED_TRACE(button);
            if (std::string_view(button) == "BtnOK") FillValidAsDelivered();
            if (c.byMouse) {
                Drag(CentreOf(Control(button)), off);
                ASSERT_TRUE(WaitForFocus(Control(button)));
            } else {
                ASSERT_TRUE(TabTo(button));
            }
            PressKey(c.key);
            if (std::string_view(button) == "BtnOK") {
                EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();
            } else {
                EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate).empty() && Text(F::EditOD).empty(); }))
                    << OpenBox();
            }
        }
    }
}

// Enter and Escape in a field run nothing: no calculation, no box, and the
// window stays open, the field's text as it was.
TEST_F(KeysTest, EnterAndEscapeInAFieldRunNothing) {
    FillValidAsDelivered();
    ASSERT_TRUE(TabTo("EditTime1"));
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(AllHandled());
    EXPECT_EQ(Focus(), Control("BtnOK"));
    EXPECT_EQ(Text(F::EditRate), L"");
    EXPECT_EQ(Text(F::EditTime1), L"2");
    EXPECT_EQ(FindBox(process_.dwProcessId), nullptr) << OpenBox();
    EXPECT_TRUE(IsWindowVisible(window_));
    // Escape on a button runs nothing either.
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(AllHandled());
    EXPECT_EQ(Text(F::EditRate), L"");
    EXPECT_TRUE(IsWindowVisible(window_));
}

// Collapsing while a sensitized field has the focus leaves no field focused
// (the window holds it), and the next Tab goes to EditOD.
TEST_F(KeysTest, CollapsingFromASensitizedFieldLeavesTheFocusWithTheWindow) {
    // Posted, so that the click below is no double click with this one.
    ClickPicture();
    ASSERT_TRUE(WaitForShown(form::View::Expanded));
    SetText(F::EditAddOD, "25");
    ASSERT_TRUE(TabTo("EditAddOD"));
    ClickAt(CentreOf(Control("ImageMore")));
    ASSERT_TRUE(WaitForShown(form::View::Compact));
    EXPECT_TRUE(WaitFor([&] { return Focus() == window_; })) << "a control kept the focus";
    ASSERT_TRUE(Tab());
    EXPECT_EQ(Focus(), Control(F::EditOD));
    // The hidden field kept its text.
    EXPECT_EQ(Text(F::EditAddOD), L"25");
}

// Clicks that must leave the focus where it is: the picture's, the result
// field's, a label's.
// The user turns to another window and back: the control that had the focus
// has it again, a field with its whole text selected.
TEST_F(KeysTest, TheFocusComesBackWhenTheWindowIsActivatedAgain) {
    // Hidden until the user turns to it, so that the keys before go to the window.
    HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    // The driver's own window answers what the system sends it meanwhile.
    const auto pumped = [](const std::function<bool()>& condition) {
        return [condition] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            return condition();
        };
    };
    struct Case {
        std::string_view control;
        bool selectsAll;
    };
    for (const Case& c : {Case{"BtnClear", false}, Case{"EditLong", true}}) {
        SCOPED_TRACE(std::string(c.control));
        SetText(F::EditLong, "30");
        ASSERT_TRUE(TabTo(c.control));
        if (c.selectsAll) SendMessageW(Control(c.control), EM_SETSEL, 1, 1);
        ShowWindow(other, SW_SHOW);
        ASSERT_TRUE(WaitFor(pumped([&] {
            SetForegroundWindow(other);
            return GetForegroundWindow() == other;
        })));
        ASSERT_TRUE(WaitFor(pumped([&] { return Focus() != Control(c.control); })));
        ASSERT_TRUE(WaitFor(pumped([&] {
            SetForegroundWindow(window_);
            return GetForegroundWindow() == window_;
        })));
        EXPECT_TRUE(WaitFor(pumped([&] { return Focus() == Control(c.control); })))
            << "the focus went to " << Focus() << ", not back to the control";
        if (c.selectsAll) {
            EXPECT_EQ(Selection(Control(c.control)), std::make_pair(0, 2));
        }
    }
    DestroyWindow(other);
}

TEST_F(KeysTest, ClicksOnWhatTakesNoFocusLeaveItWhereItWas) {
    ASSERT_TRUE(TabTo("EditWT"));
    for (const char* name : {"ImageMore", "EditRate", "LabelWeight1", "ImageMore"}) {
        SCOPED_TRACE(name);
        const bool picture = std::string_view(name) == "ImageMore";
        const form::View before = Shows(form::View::Compact) ? form::View::Compact : form::View::Expanded;
        ClickAt(CentreOf(Control(name)));
        if (picture) {
            ASSERT_TRUE(WaitForShown(before == form::View::Compact ? form::View::Expanded : form::View::Compact));
        } else {
            // A click that runs nothing: wait for a later key to be handled,
            // then go back.
            ASSERT_TRUE(AllHandled());
            ASSERT_TRUE(Tab(true));
        }
        EXPECT_EQ(Focus(), Control("EditWT"));
    }
}

// The picture's click is a press and a release both over it; a double click
// switches the view once.
TEST_F(KeysTest, ThePictureRunsOnlyOnAPressAndAReleaseOverIt) {
    HWND picture = Control("ImageMore");
    RECT rect{};
    GetWindowRect(picture, &rect);
    const POINT over = CentreOf(picture);
    // Left of the picture, on the bare group box between it and BtnClear.
    const POINT outside{rect.left - 6, over.y};
    struct Case {
        const char* what;
        POINT press;
        POINT release;
    };
    const Case cases[] = {
        {"press over it, release outside", over, outside},
        {"press outside, release over it", outside, over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(c.press, c.release);
        ASSERT_TRUE(AllHandled());
        EXPECT_TRUE(Shows(form::View::Compact));
    }
    DoubleClickAt(over);
    ASSERT_TRUE(AllHandled());
    EXPECT_TRUE(WaitForShown(form::View::Expanded)) << "a double click did not switch the view once";
}

// The tool tip windows of the process that hold a tool.
std::vector<HWND> ToolTipsOf(DWORD process) {
    std::vector<HWND> tips;
    for (HWND window = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0) > 0) tips.push_back(window);
    }
    return tips;
}

// The picture's tool tip shows its text while the pointer rests on the
// picture, hides by itself, and hides when the pointer leaves; it is the
// process's one tool tip and has one tool, so nothing else shows one.
TEST_F(KeysTest, ThePictureShowsItsToolTipWhileThePointerRestsOnIt) {
    // Made once the window has first painted.
    std::vector<HWND> tips;
    ASSERT_TRUE(WaitFor([&] { return !(tips = ToolTipsOf(process_.dwProcessId)).empty(); })) << "no tool tip";
    ASSERT_EQ(tips.size(), 1u) << "not one tool tip";
    HWND tip = tips.front();
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), form::kHintPause);
    EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), form::kHintHidePause);

    const std::wstring text = Wide(form::FindControl("ImageMore")->toolTip);
    // Away on the desktop, off the window.
    const POINT away{10, 10};
    const POINT over = CentreOf(Control("ImageMore"));
    const auto shown = [&] { return IsWindowVisible(tip) != FALSE; };
    const auto hidden = [&] { return IsWindowVisible(tip) == FALSE; };
    ASSERT_TRUE(MoveMouseUntil(away, hidden));
    ASSERT_TRUE(MoveMouseUntil(over, shown)) << "the tool tip did not show";
    EXPECT_EQ(TextOf(tip), text);
    SaveScreenshot(tip, "window-tooltip.png");
    // Resting on: it hides after a while by itself.
    EXPECT_TRUE(WaitFor(hidden)) << "the tool tip stayed";

    // Back on, then away: it shows and goes with the pointer.
    ASSERT_TRUE(MoveMouseUntil(away, hidden));
    ASSERT_TRUE(MoveMouseUntil(over, shown)) << "the tool tip did not show again";
    EXPECT_TRUE(MoveMouseUntil(away, hidden)) << "the tool tip stayed after leaving";
}

} // namespace

namespace {

// The client area of a control as the screen shows it, after it has painted.
Pixels CaptureClient(HWND control) {
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return PixelsOf(control, true);
}

// The result fields show their text in their own grey, (128, 128, 128), where
// a disabled EDIT would draw it in the system's grey; they stay disabled.
TEST_F(KeysTest, TheResultFieldsShowTheirTextInTheirOwnGrey) {
    const COLORREF own = RGB(128, 128, 128);
    const COLORREF system = GetSysColor(COLOR_GRAYTEXT);
    ASSERT_NE(system, own) << "the system's grey is the fields' own: the test cannot tell them apart";

    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"});
    Click("BtnOK");
    ASSERT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();
    ClickPicture();
    ASSERT_TRUE(WaitForShown(form::View::Expanded));
    Fill(calc::kSensitized, {"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"});
    Click("BtnAddOK");
    ASSERT_TRUE(WaitFor([&] { return Text(F::EditAddRate) == L"125.83/125.83"; })) << OpenBox();
    SaveScreenshot(window_, "window-result-fields.png");

    for (const calc::Field field : {F::EditRate, F::EditAddRate}) {
        SCOPED_TRACE(std::string(calc::FieldName(field)));
        EXPECT_FALSE(IsWindowEnabled(Control(field)));
        const Pixels pixels = CaptureClient(Control(field));
        EXPECT_GT(pixels.Count(own), 20) << "no text in (128, 128, 128)";
        EXPECT_EQ(pixels.Count(system), 0) << "text in the system's grey";
    }

    // A text longer than the field shows its start: one digit, then blanks.
    const std::string longText = "8" + std::string(80, ' ') + "8";
    SetText(F::EditRate, longText);
    EXPECT_EQ(Text(F::EditRate), Wide(longText));
    const Pixels pixels = CaptureClient(Control(F::EditRate));
    EXPECT_GT(pixels.Count(own, 0, 16), 0) << "the start of the text is not shown";
    EXPECT_EQ(pixels.Count(own, 16), 0);
}

} // namespace
