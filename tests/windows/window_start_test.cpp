// SPDX-License-Identifier: MIT
// How the window opens, what it reads again while it runs, and how it ends
// with the session.
#include "WindowDriver.h"

#include "calc/commands.h"
#include "calc/fpenv.h"
#include "calc/reader.h"

#include <cstdint>

namespace {

using namespace window_driver;
using F = calc::Field;

enum class State { Normal, Maximized, Minimized };

// The compact view, centred on the desktop: where every start leaves the
// window when it is restored.
RECT CentredCompact() {
    const form::Size outer = form::OuterSize(form::View::Compact);
    const int left = GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2 + GetSystemMetrics(SM_XVIRTUALSCREEN) - outer.width / 2;
    const int top = GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2 + GetSystemMetrics(SM_YVIRTUALSCREEN) - outer.height / 2;
    return {left, top, left + outer.width, top + outer.height};
}

std::string Describe(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

// Maximized, the window covers the work area, its frame past the edges.
bool CoversWorkArea(HWND window) {
    RECT work{}, outer{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(window, &outer);
    return outer.left <= work.left && outer.top <= work.top && outer.right >= work.right && outer.bottom >= work.bottom;
}

State StateOf(HWND window) {
    if (IsIconic(window) != FALSE) return State::Minimized;
    if (IsZoomed(window) != FALSE) return State::Maximized;
    return State::Normal;
}

// Restored from the taskbar's menu, the window is normal at the place.
// (Wine gives another process no window's normal place: its
// GetWindowPlacement answers with the window's rectangle.)
::testing::AssertionResult RestoresTo(HWND window, const RECT& place) {
    PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    RECT outer{};
    if (WaitFor([&] {
            GetWindowRect(window, &outer);
            return StateOf(window) == State::Normal && EqualRect(&outer, &place) != FALSE;
        })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "restored to " << Describe(outer) << " in state "
                                         << static_cast<int>(StateOf(window)) << ", not " << Describe(place);
}

using WindowStart = WindowStartTest;

TEST_F(WindowStart, OpensMaximizedMinimizedOrNormalAsTheStarterAsks) {
    struct Case {
        WORD request;
        const char* name;
        State expected;
    };
    // Only a maximized start and a minimized one without activation are
    // taken; every other request opens the window normal and shown.
    const Case cases[] = {
        {SW_SHOWMAXIMIZED, "SW_SHOWMAXIMIZED", State::Maximized},
        {SW_SHOWMINNOACTIVE, "SW_SHOWMINNOACTIVE", State::Minimized},
        {SW_SHOWNORMAL, "SW_SHOWNORMAL", State::Normal},
        {SW_SHOWDEFAULT, "SW_SHOWDEFAULT", State::Normal},
        {SW_HIDE, "SW_HIDE", State::Normal},
        {SW_SHOWMINIMIZED, "SW_SHOWMINIMIZED", State::Normal},
        {SW_MINIMIZE, "SW_MINIMIZE", State::Normal},
        {SW_SHOWNOACTIVATE, "SW_SHOWNOACTIVATE", State::Normal},
    };
    const RECT centred = CentredCompact();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.request);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(WaitFor([&] { return StateOf(window_) == c.expected; }))
            << "state " << static_cast<int>(StateOf(window_));
        EXPECT_TRUE(IsWindowVisible(window_));
        RECT outer{};
        GetWindowRect(window_, &outer);
        switch (c.expected) {
        case State::Normal:
            EXPECT_TRUE(WaitFor([&] {
                GetWindowRect(window_, &outer);
                return EqualRect(&outer, &centred) != FALSE;
            })) << Describe(outer);
            EXPECT_TRUE(WaitFor([&] { return FocusOf(window_) == Control(F::EditOD); }));
            break;
        case State::Maximized:
            // Although the window has no maximize button. (The state shows
            // before the new rectangle does: wait for both.)
            EXPECT_TRUE(WaitFor([&] { return CoversWorkArea(window_); })) << Describe(outer);
            break;
        case State::Minimized: EXPECT_NE(GetForegroundWindow(), window_) << "activated"; break;
        }
        if (c.expected != State::Normal) {
            // Restored, it is the compact view, centred, and EditOD has the
            // focus.
            EXPECT_TRUE(RestoresTo(window_, centred));
            EXPECT_TRUE(WaitFor([&] { return FocusOf(window_) == Control(F::EditOD); }));
        }
        Close();
    }
}

TEST_F(WindowStart, AViewSwitchedWhileMaximizedIsTheSizeItRestoresTo) {
    Start(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(WaitFor([&] { return StateOf(window_) == State::Maximized && CoversWorkArea(window_); }));
    RECT maximized{};
    GetWindowRect(window_, &maximized);
    const RECT centred = CentredCompact();
    for (const form::View view : {form::View::Expanded, form::View::Compact}) {
        SCOPED_TRACE(view == form::View::Compact ? "compact" : "expanded");
        // Still maximized, covering what it covered, with the view's controls.
        ClickPicture();
        ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(Control("GroupBoxResult")) == (view == form::View::Expanded); }));
        EXPECT_EQ(StateOf(window_), State::Maximized);
        RECT outer{};
        GetWindowRect(window_, &outer);
        EXPECT_TRUE(EqualRect(&outer, &maximized)) << Describe(outer);
        if (view == form::View::Expanded) SaveScreenshot(window_, "window-maximized-expanded.png");
        // Restored, it has the view's size at the centred corner.
        PostMessageW(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_TRUE(WaitFor([&] { return StateOf(window_) == State::Normal && OuterSize() == form::OuterSize(view); }))
            << OuterSize().width << " x " << OuterSize().height;
        GetWindowRect(window_, &outer);
        EXPECT_EQ(outer.left, centred.left);
        EXPECT_EQ(outer.top, centred.top);
        ShowWindow(window_, SW_SHOWMAXIMIZED);
        ASSERT_TRUE(WaitFor([&] {
            RECT now{};
            GetWindowRect(window_, &now);
            return StateOf(window_) == State::Maximized && EqualRect(&now, &maximized) != FALSE;
        }));
    }
    Close();
}

// Where the work area does not begin at the screen's corner, as with a
// taskbar at the top or the left (tests/with-work-area.sh; outside Wine's
// virtual desktop, which has a work area of its own), a maximized or
// minimized start still restores to the centred compact view: with Wine's
// placements, in the screen's coordinates, and with those of Windows, in
// the work area's (the window built with tests/windows/WorkspacePlacement.cpp).
class WorkArea : public WindowStartTest {
protected:
    void SetUp() override {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        ASSERT_TRUE(work.left > 0 && work.top > 0) << "the work area begins at the screen's corner ("
                                                   << Describe(work) << "): the test cannot tell the coordinates apart";
    }
    std::string Program() const override { return program_; }

    std::string program_;
};

TEST_F(WorkArea, AMaximizedOrMinimizedStartRestoresToTheCentre) {
    struct Case {
        const char* why;
        std::string program;
        WORD request;
        State state;
    };
    const std::string workspace = TestProgram("GBT4334_WORKSPACE_PLACEMENT");
    const Case cases[] = {
        {"placed as by Wine, maximized", gProgram, SW_SHOWMAXIMIZED, State::Maximized},
        {"placed as by Windows, maximized", workspace, SW_SHOWMAXIMIZED, State::Maximized},
        {"placed as by Windows, minimized", workspace, SW_SHOWMINNOACTIVE, State::Minimized},
    };
    const RECT centred = CentredCompact();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        program_ = c.program;
        Start(c.request);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(WaitFor([&] { return StateOf(window_) == c.state; })) << static_cast<int>(StateOf(window_));
        EXPECT_TRUE(RestoresTo(window_, centred));
        Close();
    }
}

// The window started with the x87 unit at a double's 53 bits, as another run
// time could leave it (the window built with
// tests/windows/DoublePrecisionAtStart.cpp): it resets the floating-point
// environment itself, and calculates as the core does at the full 64.
class AtDoublePrecision : public WindowTest {
protected:
    std::string Program() const override { return TestProgram("GBT4334_AT_DOUBLE_PRECISION"); }
};

// The x87 unit's control word: masks, rounding, and precision.
void SetX87ControlWord(std::uint16_t word) { __asm__ __volatile__("fldcw %0" : : "m"(word)); }

TEST_F(AtDoublePrecision, CalculatesAsTheCoreDoesAtFullPrecision) {
    // The width's 19 digits gathered exactly (64 bits) lie just below
    // 16777219, half-way between two floats: it reads as 16777218, the
    // bore's width (16777222 - 2 x 2), and the specimen is calculated. At 53
    // bits the last digit is lost, the text reads as 16777219 itself, the
    // tie goes to the even 16777220, and the width is refused as wider
    // than the bore.
    const std::array<const char*, 9> inputs = {"16777222", "2", "30", "16777218.99999999999", "10.5", "10.45",
                                               "10.4", "2", "2"};
    calc::ResetFloatEnvironment();
    ASSERT_EQ(calc::FieldValue(inputs[3], '.'), 16777218.0f);
    SetX87ControlWord(0x027F);
    const float atDoublePrecision = calc::FieldValue(inputs[3], '.');
    calc::ResetFloatEnvironment();
    ASSERT_EQ(atDoublePrecision, 16777220.0f) << "the width cannot tell the precisions apart";

    // What the core shows at full precision (this process's).
    calc::FieldTexts texts;
    const calc::Panel& panel = calc::kAsDelivered;
    for (std::size_t i = 0; i < inputs.size(); ++i) texts.SetText(panel.Inputs()[i], inputs[i]);
    struct NoMessage final : calc::MessageReceiver {
        void ShowMessage(std::string_view text) override { ADD_FAILURE() << "the core refused: " << text; }
    } messages;
    calc::StoredRates rates;
    calc::Session session{texts, messages, rates};
    calc::CalculateAsDelivered(session);
    const std::wstring expected = Wide(texts.Text(panel.rate));
    ASSERT_FALSE(expected.empty());

    Fill(panel, inputs);
    Click("BtnOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate) == expected; })) << OpenBox();
}

const std::array<const char*, 9> kPointInputs = {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};
const std::array<const char*, 9> kCommaInputs = {"25", "2", "30", "10", "10,5", "10,45", "10,4", "2", "2"};

// The window built with a stand-in for the regional settings that a test can
// change while it runs (tests/windows/SeparatorStandIn.cpp): the symbol is
// the first byte of a file, which the window is to read again only when the
// system announces new settings.
class StandInSeparator : public WindowTest {
protected:
    std::string Program() const override { return TestProgram("GBT4334_SEPARATOR_STAND_IN"); }

    void SetUp() override {
        wchar_t folder[MAX_PATH] = {}, path[MAX_PATH] = {};
        ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
        ASSERT_NE(GetTempFileNameW(folder, L"sep", 0, path), 0u);
        file_ = path;
        // The window's process inherits it.
        ASSERT_TRUE(SetEnvironmentVariableW(L"GBT4334_STAND_IN_SEPARATOR", file_.c_str()));
        ASSERT_TRUE(Symbol('.'));
        WindowTest::SetUp();
    }

    void TearDown() override {
        WindowTest::TearDown();
        SetEnvironmentVariableW(L"GBT4334_STAND_IN_SEPARATOR", nullptr);
        if (!file_.empty()) DeleteFileW(file_.c_str());
    }

    // The regional settings' symbol from now on, as far as the window can tell.
    bool Symbol(char symbol) {
        HANDLE file = CreateFileW(file_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        DWORD written = 0;
        const bool done = WriteFile(file, &symbol, 1, &written, nullptr) != FALSE && written == 1;
        CloseHandle(file);
        return done;
    }

    std::wstring file_;
};

TEST_F(StandInSeparator, ReadsTheSeparatorAgainWhenTheSystemAnnouncesNewSettings) {
    const wchar_t intl[] = L"intl";
    struct Announcement {
        const char* name;
        UINT message;
        LPARAM lParam;
    };
    const Announcement announcements[] = {
        {"a change of the regional settings", WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(intl)},
        {"a new taskbar", RegisterWindowMessageW(L"TaskbarCreated"), 0},
    };
    const auto calculate = [&](const std::array<const char*, 9>& inputs, const wchar_t* expected) {
        SetText(F::EditRate, "");
        Fill(calc::kAsDelivered, inputs);
        Click("BtnOK");
        return WaitFor([&] { return Text(F::EditRate) == expected; });
    };
    for (const Announcement& announcement : announcements) {
        SCOPED_TRACE(announcement.name);
        ASSERT_TRUE(Symbol(','));
        // Nothing announced yet: the window still has the point.
        EXPECT_TRUE(calculate(kPointInputs, L"31.46/31.46")) << OpenBox();
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window_, announcement.message, 0, announcement.lParam, SMTO_NORMAL, 60000, &answer);
        EXPECT_TRUE(calculate(kCommaInputs, L"31,46/31,46")) << OpenBox();
        // And back.
        ASSERT_TRUE(Symbol('.'));
        SendMessageTimeoutW(window_, announcement.message, 0, announcement.lParam, SMTO_NORMAL, 60000, &answer);
        EXPECT_TRUE(calculate(kPointInputs, L"31.46/31.46")) << OpenBox();
    }
}

// Run in a prefix whose regional settings have a comma as the decimal
// symbol (its own ctest entry): a new process reads it.
TEST_F(WindowTest, CommaFromTheRegionalSettingsReadsAndWritesCommas) {
    Fill(calc::kAsDelivered, kCommaInputs);
    Click("BtnOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31,46/31,46"; })) << OpenBox();
    SetText(F::EditRate, "");
    Fill(calc::kAsDelivered, kPointInputs);
    Click("BtnOK");
    AnswerBox("'10.5' is not a valid floating point value.");
    EXPECT_EQ(Text(F::EditRate), L"");
}

TEST_F(WindowTest, ALogOffIsAgreedToAtOnceAndItsEndEndsTheProcess) {
    // Idle, and with a message box open: the answer is the same, and no box
    // asks anything.
    for (const bool boxOpen : {false, true}) {
        SCOPED_TRACE(boxOpen ? "a box open" : "idle");
        if (boxOpen) {
            Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""});
            Click("BtnOK");
            ASSERT_TRUE(WaitFor([&] { return FindBox(process_.dwProcessId) != nullptr; })) << "no box";
        }
        const HWND box = FindBox(process_.dwProcessId);
        for (const LPARAM reason : {LPARAM{0}, LPARAM{ENDSESSION_LOGOFF}}) {
            DWORD_PTR answer = FALSE;
            ASSERT_NE(SendMessageTimeoutW(window_, WM_QUERYENDSESSION, 0, reason, SMTO_NORMAL, 60000, &answer), 0);
            EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
            EXPECT_EQ(FindBox(process_.dwProcessId), box);
        }
        // The session goes on after all: so does the window.
        DWORD_PTR ignored = 0;
        ASSERT_NE(SendMessageTimeoutW(window_, WM_ENDSESSION, FALSE, 0, SMTO_NORMAL, 60000, &ignored), 0);
        EXPECT_EQ(WaitForSingleObject(process_.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    }
    // The end confirmed: the process ends with 0, the box still open.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 60000, &ignored);
    ASSERT_EQ(WaitForSingleObject(process_.hProcess, 60000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD status = 99;
    GetExitCodeProcess(process_.hProcess, &status);
    EXPECT_EQ(status, 0u);
    window_ = nullptr;
}

} // namespace
