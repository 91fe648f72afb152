#include "Boxes.h"

#include "cli/Utf16_windows.h"
#include "form/Window.h"

namespace gbt4334::win {

using cli::WideFromUtf8;

std::wstring ShortenedInTheMiddle(std::wstring text) {
    constexpr std::size_t kLongest = 1000, kHead = 500, kTail = 499;
    if (text.size() <= kLongest) return text;
    return text.substr(0, kHead) + L"\u2026" + text.substr(text.size() - kTail);
}

void ShowMessageBox(HWND owner, std::string_view text) {
    const std::wstring caption = WideFromUtf8(form::kApplicationTitle);
    MessageBoxW(owner, WideFromUtf8(text).c_str(), caption.c_str(), MB_OK);
}

void ShowErrorBox(HWND owner, std::string_view text) {
    const std::wstring caption = WideFromUtf8(form::kApplicationTitle);
    MessageBoxW(owner, ShortenedInTheMiddle(WideFromUtf8(text)).c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace gbt4334::win
