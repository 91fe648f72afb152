// SPDX-License-Identifier: MIT
#include "Boxes.h"

#include "MessageDialog.h"
#include "TaskDialog.h"

#include "text/Utf16_windows.h"
#include "form/Window.h"

namespace gbt4334::win {
namespace {

using text::WideFromUtf8;

// When a box closes, the system activates its owner, and a window that is no
// dialog then gives the focus to itself: the focus goes back here to the
// control that had it, as a rule the button that was pressed, so that a
// person at the keyboard goes on from there.
class FocusKept {
public:
    FocusKept() = default;
    FocusKept(const FocusKept&) = delete;
    FocusKept& operator=(const FocusKept&) = delete;
    ~FocusKept() {
        if (focus_ != nullptr && IsWindow(focus_) && IsWindowVisible(focus_) && IsWindowEnabled(focus_)) {
            SetFocus(focus_);
        }
    }

private:
    HWND focus_ = GetFocus();
};

} // namespace

std::wstring ShortenedInTheMiddle(std::wstring text) {
    constexpr std::size_t kLongest = 1000, kHead = 500, kTail = 499;
    if (text.size() <= kLongest) return text;
    return text.substr(0, kHead) + L"\u2026" + text.substr(text.size() - kTail);
}

void ShowMessageBox(HWND owner, std::string_view text) {
    const FocusKept focus;
    const std::wstring caption = WideFromUtf8(form::kApplicationTitle);
    const std::wstring wide = WideFromUtf8(text);
    // The choice is made anew for each box: the user may switch the visual
    // styles off while the window runs.
    if (ShowTaskDialog(owner, caption, wide)) return;
    ShowMessageDialog(owner, caption, wide);
}

void ShowErrorBox(HWND owner, std::string_view text) {
    const FocusKept focus;
    const std::wstring caption = WideFromUtf8(form::kApplicationTitle);
    MessageBoxW(owner, ShortenedInTheMiddle(WideFromUtf8(text)).c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace gbt4334::win
