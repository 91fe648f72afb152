// SPDX-License-Identifier: MIT
// The window at the screen's density: its fonts, its picture and the place of
// every control, made for the monitor it is on and made again when it moves
// to another.
#include "Unit1.h"

#include "Dpi.h"
#include "Picture.h"

#include "text/Utf16_windows.h"
#include "form/Queries.h"
#include "form/Window.h"

#include <algorithm>
#include <string>

namespace gbt4334::win {
namespace {

HFONT CreateWindowFont(bool bold, int dpi) {
    const std::wstring face = text::WideFromUtf8(form::kFontFace);
    // A negative height is the character height, internal leading excluded.
    return CreateFontW(-Scaled(form::kFontPixelSize, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// The picture's place at that density: the bitmap is made to fill it.
form::Rect PictureRect(int dpi) {
    for (const form::Control& control : form::kControls) {
        if (control.kind == form::Kind::Picture) return Scaled(form::ClientRect(control), dpi);
    }
    return Scaled(form::Rect{0, 0, kImageMoreSize, kImageMoreSize}, dpi);
}

SIZE TextExtent(HFONT font, const std::wstring& text) {
    SIZE extent{};
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return extent;
    const HGDIOBJ old = SelectObject(screen, font);
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return extent;
}

template <typename Handle>
void Delete(Handle handle) {
    if (handle != nullptr) DeleteObject(handle);
}

} // namespace

form::Rect TForm1::PlaceAtDpi(const form::Control& control) const {
    form::Rect rect = Scaled(form::ClientRect(control), dpi_);
    // A label is as large as its text: a line of the font at this density
    // can be taller than the laid-out 13 pixels scaled (the font's height is
    // rounded to whole pixels, and so is the line's).
    if (control.kind == form::Kind::Label && !control.caption.empty()) {
        const SIZE extent = TextExtent(control.bold ? boldFont_ : font_, text::WideFromUtf8(control.caption));
        rect.width = std::max(rect.width, static_cast<int>(extent.cx));
        rect.height = std::max(rect.height, static_cast<int>(extent.cy));
    }
    return rect;
}

void TForm1::UseDpi(int dpi) {
    dpi_ = dpi;
    const HFONT oldFont = font_;
    const HFONT oldBoldFont = boldFont_;
    const HBITMAP oldPicture = picture_;
    font_ = CreateWindowFont(false, dpi);
    boldFont_ = CreateWindowFont(true, dpi);
    const form::Rect pictureRect = PictureRect(dpi);
    picture_ = CreateImageMoreBitmap(pictureRect.width, pictureRect.height);

    // The controls, once they exist, take the new fonts and places before the
    // old fonts go.
    for (std::size_t row = 0; row < form::kControls.size(); ++row) {
        const form::Control& control = form::kControls[row];
        HWND child = controls_[row];
        if (child == nullptr) continue;
        const form::Rect rect = PlaceAtDpi(control);
        SetWindowPos(child, nullptr, rect.left, rect.top, rect.width, rect.height, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(control.bold ? boldFont_ : font_), TRUE);
        if (control.kind == form::Kind::Picture && picture_ != nullptr) {
            SendMessageW(child, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture_));
        }
        // A label the commands write fits its text again, in the new font.
        if (control.kind == form::Kind::Label && control.field.has_value()) {
            const std::string text = Text(*control.field);
            if (!text.empty()) SetText(*control.field, text);
        }
    }
    Delete(oldFont);
    Delete(oldBoldFont);
    Delete(oldPicture);
}

void TForm1::DpiChanged(int dpi, const RECT& suggested) {
    UseDpi(dpi);
    // The system's place for the window on its new monitor; its size is ours
    // (DpiScaledSize), where the system asks.
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
}

form::Size TForm1::DpiScaledSize(int dpi) const {
    return Scaled(form::OuterSize(MoreVisible ? form::View::Expanded : form::View::Compact), dpi);
}

} // namespace gbt4334::win
