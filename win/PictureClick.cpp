// SPDX-License-Identifier: MIT
#include "PictureClick.h"

#include "Subclass.h"

#include <windowsx.h>

namespace gbt4334::win {
namespace {

LRESULT PictureProc(HWND picture, UINT message, WPARAM wParam, LPARAM lParam, const Chain& chain) {
    switch (message) {
    case WM_LBUTTONDOWN:
        // Held until the release, wherever the pointer goes meanwhile. The
        // STATIC itself would report a click at once, on the press.
        SetCapture(picture);
        return 0;
    case WM_LBUTTONDBLCLK:
        // The second press of a double click: the first click has already
        // run, and its release will find nothing held.
        return 0;
    case WM_LBUTTONUP: {
        if (GetCapture() != picture) return 0;
        ReleaseCapture();
        RECT client{};
        GetClientRect(picture, &client);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (PtInRect(&client, at)) {
            SendMessageW(GetParent(picture), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(picture), STN_CLICKED),
                         reinterpret_cast<LPARAM>(picture));
        }
        return 0;
    }
    default: break;
    }
    return chain.Next(message, wParam, lParam);
}

} // namespace

void ClickOnPressAndRelease(HWND picture) { Attach(picture, &PictureProc); }

} // namespace gbt4334::win
