// SPDX-License-Identifier: MIT
// The window's own properties: its name and caption, its font, the two views'
// sizes and the frame they assume, and the timing of the tool tip. Sizes are
// pixels at 96 pixels per inch.
#pragma once

#include "form/Control.h"

#include <string_view>

namespace form {

inline constexpr std::string_view kWindowName = "Form1";
inline constexpr std::string_view kWindowClass = "TForm1";
// It ends in one blank.
inline constexpr std::string_view kCaption = "GB/T4334.4 By Ruvo ";

// The window's frame: a single fixed border with a caption bar, the system
// menu, minimize and close buttons and no maximize button. The user can move
// and minimize the window but not resize it.
struct Frame {
    bool resizable = false;
    bool systemMenu = true;
    bool minimizeButton = true;
    bool maximizeButton = false;
    bool closeButton = true;
};
inline constexpr Frame kFrame{};

// The application title: the caption of every message box and error box and
// of nothing else (the window has its own caption).
inline constexpr std::string_view kApplicationTitle = "提示";

// Tahoma at a character height of 11 pixels, internal leading excluded (8
// points at 96 pixels per inch); a line of it is 13 pixels high. Every
// control uses it, bold where its row says.
inline constexpr std::string_view kFontFace = "Tahoma";
inline constexpr int kFontPixelSize = 11;

// The outer sizes of the views include the window's frame and caption bar:
// they assume a frame of kAssumedFrame (3 pixels each side; the caption bar
// and borders 32 in all). Where the window system owns the frame, the
// client area is held at the outer size less this frame instead.
inline constexpr Size kAssumedFrame{6, 32};

constexpr Size OuterSize(View view) { return view == View::Compact ? Size{250, 282} : Size{483, 329}; }

constexpr Size ClientSize(View view) {
    const Size outer = OuterSize(view);
    return {outer.width - kAssumedFrame.width, outer.height - kAssumedFrame.height};
}

// The client area as laid out, before the window first takes a view: the
// expanded view's.
inline constexpr Size kLaidOutClientSize = ClientSize(View::Expanded);

// The picture's tool tip shows after the pointer has rested on it this long,
// in milliseconds, and hides after kHintHidePause or when the pointer leaves.
inline constexpr int kHintPause = 500;
inline constexpr int kHintHidePause = 2500;

} // namespace form
