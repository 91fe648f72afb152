// SPDX-License-Identifier: MIT
#include "ResultField.h"

#include "Subclass.h"

#include <string>

namespace gbt4334::win {
namespace {

void PaintResult(HWND field, HDC dc, COLORREF colour) {
    RECT client{};
    GetClientRect(field, &client);
    // The background a disabled field gets from its parent, the window's face.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(field), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field)));
    FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));

    const int length = GetWindowTextLengthW(field);
    if (length <= 0) return;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(field, text.data(), length + 1)));

    // Where the EDIT itself would put the line: its formatting rectangle,
    // margins included. A text too long for it shows its start, cut at the
    // rectangle's right edge.
    RECT format{};
    SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, format.left, format.top, ETO_CLIPPED, &format, text.c_str(), static_cast<UINT>(text.size()),
                nullptr);
    SelectObject(dc, old);
}

// The behaviour's data is the text's colour.
LRESULT ResultFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, const Chain& chain) {
    const auto colour = static_cast<COLORREF>(chain.Data());
    switch (message) {
    case WM_PAINT: {
        // The whole field each time: the EDIT scrolls what is on the screen
        // when its text changes, which would move our pixels.
        InvalidateRect(field, nullptr, FALSE);
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(field, &paint);
        PaintResult(field, dc, colour);
        EndPaint(field, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        PaintResult(field, reinterpret_cast<HDC>(wParam), colour);
        return 0;
    case WM_ERASEBKGND:
        // Painted with the text, in one go.
        return 1;
    case WM_SETTEXT: {
        const LRESULT result = chain.Next(message, wParam, lParam);
        InvalidateRect(field, nullptr, FALSE);
        return result;
    }
    default: break;
    }
    return chain.Next(message, wParam, lParam);
}

} // namespace

void PaintAsResultField(HWND field, COLORREF colour) {
    Attach(field, &ResultFieldProc, static_cast<LONG_PTR>(colour));
    InvalidateRect(field, nullptr, TRUE);
}

} // namespace gbt4334::win
