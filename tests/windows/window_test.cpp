// SPDX-License-Identifier: MIT
// The window on Windows as a person uses it: both views, the worked session
// and the boxes.
#include "WindowDriver.h"

namespace {

using namespace window_driver;

TEST_F(WindowTest, BothViewsAsTheDescriptionLaysThemOut) {
    // Centred on the 1024 x 768 screen at its first show.
    RECT rect{};
    GetWindowRect(window_, &rect);
    EXPECT_EQ(rect.left, (1024 / 2) - 250 / 2);
    EXPECT_EQ(rect.top, (768 / 2) - 282 / 2);
    ExpectLayout(form::View::Compact);
    ExpectTabChain(form::View::Compact);
    SaveScreenshot(window_, "window-compact.png");

    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Expanded));
    ExpectLayout(form::View::Expanded);
    SaveScreenshot(window_, "window-expanded.png");

    ExpectTabChain(form::View::Expanded);

    // The picture switches back, and the top-left corner stays.
    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Compact));
    ExpectLayout(form::View::Compact);
    RECT after{};
    GetWindowRect(window_, &after);
    EXPECT_EQ(after.left, rect.left);
    EXPECT_EQ(after.top, rect.top);
}

TEST_F(WindowTest, BothSpecimensThenTheRatioThenClearing) {
    using F = calc::Field;
    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"});
    Click("BtnOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();

    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Expanded));
    Fill(calc::kSensitized, {"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"});
    Click("BtnAddOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::LabelRateBi) == L"4"; }));
    EXPECT_EQ(Text(F::EditAddRate), L"125.83/125.83");
    // The ratio's label grows with its caption, to the right.
    RECT label{};
    GetWindowRect(Control(F::LabelRateBi), &label);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&label), 2);
    EXPECT_EQ(label.left, form::ClientRect(form::ControlOf(F::LabelRateBi)).left);
    EXPECT_GT(label.right - label.left, 3);
    SaveScreenshot(window_, "window-session.png");

    Click("BtnClear");
    EXPECT_TRUE(WaitFor([&] {
        for (const calc::Field field : calc::kEditFields) {
            if (!Text(field).empty()) return false;
        }
        return true;
    })) << "a field kept its text";
    // The ratio stays.
    EXPECT_EQ(Text(F::LabelRateBi), L"4");
}

TEST_F(WindowTest, AnEmptyFieldShowsTheMessageAndCalculatesNothing) {
    using F = calc::Field;
    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", ""});
    Click("BtnOK");
    AnswerBox(calc::kEmptyFieldMessage);
    EXPECT_EQ(Text(F::EditRate), L"");
    // The window still answers after the box: the next calculation runs.
    SetText(F::EditTime2, "2");
    Click("BtnOK");
    EXPECT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; }));
}

TEST_F(WindowTest, AnErrorEndsInTheErrorBoxAndTheWindowGoesOn) {
    using F = calc::Field;
    // A text that is no number: the calculation's conversion error.
    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "abc", "2", "2"});
    Click("BtnOK");
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindBox(process_.dwProcessId)) != nullptr; })) << "no error box";
    EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
    EXPECT_EQ(BoxMessage(box), L"'abc' is not a valid floating point value.");
    // The stop icon: a static holding an icon.
    bool icon = false;
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(box, child, L"Static", nullptr)) {
        icon = icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
    }
    EXPECT_TRUE(icon);
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    EXPECT_EQ(Text(F::EditRate), L"");
}

} // namespace
