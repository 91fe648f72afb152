// SPDX-License-Identifier: MIT
// Keys and the mouse as a person uses them: real input through SendInput,
// which the system queues to the thread under the pointer or with the focus,
// in the order it was given. Posted key messages would bypass the window's
// IsDialogMessageW loop as real keys do not. The focus of the window's thread
// is read with GetGUIThreadInfo.
#pragma once
#include "WindowDriver.h"

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

namespace window_driver {

// The window in front, so that the keys go to it.
inline bool BringToFront(HWND window) {
    return WaitFor([&] {
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        return false;
    });
}

inline INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A press and release of the key, Shift held around it where asked.
inline void PressKey(WORD key, bool shift = false) {
    std::vector<INPUT> inputs;
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A key pressed and released while another (Ctrl, Shift) is held.
inline void PressKeyWith(WORD modifier, WORD key) {
    INPUT inputs[] = {KeyInput(modifier, false), KeyInput(key, false), KeyInput(key, true), KeyInput(modifier, true)};
    SendInput(4, inputs, sizeof(INPUT));
}

// Characters typed as the keyboard types them, whatever its layout: each
// comes to the window with the focus as a key of its own (VK_PACKET).
inline void TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The centre of a control, in screen coordinates.
inline POINT CentreOf(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A mouse event at a point of the screen: the pointer moves there first.
inline INPUT MouseInput(POINT at, DWORD button) {
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (at.x * 65536 + width - 1) / width;
    input.mi.dy = (at.y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | button;
    return input;
}

// Mouse events in one go, so that nothing comes between them: a double
// click stays one.
inline void SendMouse(const std::vector<INPUT>& inputs) {
    SendInput(static_cast<UINT>(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
}

inline void MoveMouse(POINT to) { SendMouse({MouseInput(to, 0)}); }

// Moves the pointer and waits until it is there and the condition holds,
// moving it again whenever it is found elsewhere: under Wine the X server's
// report of an earlier move can come late and put the pointer back where
// that move went.
inline bool MoveMouseUntil(POINT to, const std::function<bool()>& condition) {
    MoveMouse(to);
    return WaitFor([&] {
        POINT at{};
        GetCursorPos(&at);
        if (at.x != to.x || at.y != to.y) {
            MoveMouse(to);
            return false;
        }
        return condition();
    });
}

// The left button pressed at one point and released at another.
// The pointer is at the press first, so that no late report of an earlier
// move comes while the button is down.
inline void Drag(POINT press, POINT release) {
    MoveMouseUntil(press, [] { return true; });
    SendMouse({MouseInput(press, MOUSEEVENTF_LEFTDOWN), MouseInput(release, 0),
               MouseInput(release, MOUSEEVENTF_LEFTUP)});
}

inline void ClickAt(POINT at) { Drag(at, at); }

inline void DoubleClickAt(POINT at) {
    MoveMouseUntil(at, [] { return true; });
    SendMouse({MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP),
               MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP)});
}

} // namespace window_driver
