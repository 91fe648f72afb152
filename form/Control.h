// SPDX-License-Identifier: MIT
// The kinds of control the window is made of, and the one row that describes
// a control: everything a toolkit needs to create it, in plain C++. Texts are
// UTF-8; geometry is in pixels at 96 pixels per inch.
#pragma once

#include "calc/fields.h"

#include <optional>
#include <string_view>

namespace form {

enum class Kind : unsigned char {
    GroupBox, // a frame with its caption in the top edge; holds other controls; never takes the focus
    Label,    // one line of static text; sizes itself to its text, growing to the right; never takes the focus
    Edit,     // a single-line text field with a sunken border; starts empty; takes any text of any length
    Button,   // a push button; a click, Space or Enter while it has the focus runs its command
    Picture,  // shows an image at the image's own size; never takes the focus; a click runs its command
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Colour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The window's two views. The picture switches between them.
enum class View : unsigned char {
    Compact,  // the two as-delivered group boxes
    Expanded, // all five group boxes
};

// In which views a control is seen.
enum class Shown : unsigned char {
    InBothViews,
    InExpandedViewOnly, // created hidden; shown when the window expands
};

struct Control {
    std::string_view name;
    Kind kind = Kind::Label;
    // The group box that holds it, or the window (kWindowName) for a group box.
    std::string_view parent;
    // Relative to the parent's top-left corner: a group box's to the window's
    // client area, a control's to its group box.
    Rect geometry;
    // A group box's title, a label's or a button's text; empty for the others.
    std::string_view caption;
    // The window's font (kFontFace, kFontPixelSize), bold where this says.
    bool bold = false;
    // The text's colour where it is not the system's: the result fields'
    // grey, the calculate buttons' black caption.
    std::optional<Colour> textColour;
    Shown shown = Shown::InBothViews;
    bool enabled = true;
    // A group box's place among the window's group boxes, a control's among
    // the tab stops of its group box, 1 first; 0 for a control that is no
    // tab stop. A disabled control keeps its place and is never visited.
    int tabOrder = 0;
    // What a screen reader calls it; empty where the toolkit's own name
    // serves (a label reads as its text, the picture as its tool tip).
    std::string_view accessibleName;
    std::string_view toolTip;
    // The handler of TForm1 that a click runs; empty for none.
    std::string_view onClick;
    // The field of the commands' table that it is: the edit fields and the
    // ratio's label. Its name is that field's name.
    std::optional<calc::Field> field;
    // The image a picture shows, a file of res/picture.
    std::string_view image;
};

} // namespace form
