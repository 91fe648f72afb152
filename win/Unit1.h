// SPDX-License-Identifier: MIT
// The window on Windows: every control of the window's description as a
// native control, the handlers the description names, and the commands'
// field table and message receiver over those controls.
#pragma once

#include "form/Control.h"
#include "form/Controls.h"

#include "calc/commands.h"
#include "calc/fields.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gbt4334::win {

// A control's ID: its row in the description plus this, so that no control
// is IDOK or IDCANCEL (the dialog manager turns Enter and Escape into those).
inline constexpr int kFirstControlId = 100;

class TForm1 final : public calc::FieldTable, public calc::MessageReceiver {
public:
    // Creates the window, hidden, with every control; runs FormCreate.
    explicit TForm1(HINSTANCE instance);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }
    // Centres the window on the desktop and shows it, the first time only.
    void Show(int showCommand);

    std::string Text(calc::Field field) const override;
    void SetText(calc::Field field, std::string_view text) override;
    void ShowMessage(std::string_view text) override;

    void FormCreate();
    void ImageMoreClick();
    void BtnOKClick();
    void BtnAddOKClick();
    void BtnClearClick();
    void BtnAddClearClick();

    bool MoreVisible = false;
    calc::StoredRates Rates;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void Command(int id, int code);
    // Runs a handler under the one error policy and shows the error box.
    void Guarded(void (TForm1::*handler)());
    void ShowView(form::View view);
    void SetOuterSize(form::Size outer);
    void GiveStartFocus();
    HWND ControlOf(calc::Field field) const;
    calc::Session MakeSession();
    // The window at the screen's density (ScaleToDpi.cpp): the fonts and the
    // picture made for it, and every control placed for it.
    void UseDpi(int dpi);
    form::Rect PlaceAtDpi(const form::Control& control) const;
    void DpiChanged(int dpi, const RECT& suggested);
    form::Size DpiScaledSize(int dpi) const;

    // The timer that adds what the first paint does not need.
    static constexpr UINT_PTR kAfterFirstPaint = 1;

    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    HBITMAP picture_ = nullptr;
    // Pixels per inch of the monitor the window is on.
    int dpi_ = 0;
    bool shown_ = false;
    // A command (with its box, if it shows one) is under way.
    bool commandRunning_ = false;
    bool startFocusGiven_ = false;
    // The control that had the focus when the window was last deactivated.
    HWND focusWhenInactive_ = nullptr;
    // The outer size of a view switched to while maximized, for the restore.
    std::optional<form::Size> restoredOuter_;
    char decimalSeparator_ = '.';
    std::array<HWND, form::kControls.size()> controls_{};
};

} // namespace gbt4334::win
