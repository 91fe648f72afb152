// SPDX-License-Identifier: MIT
#include "Description.h"

#include "form/Queries.h"
#include "form/Window.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace gbt4334::web {
namespace {

// A JSON string: quotes, backslashes and control characters escaped; the
// rest (UTF-8) as it is.
void Quoted(std::string& out, std::string_view text) {
    // Appends to the shared text in place, as do all the writers below, so the order of the calls
    // is the order of the output.
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void Number(std::string& out, int value) { out += std::to_string(value); }

void Boolean(std::string& out, bool value) { out += value ? "true" : "false"; }

void NumberArray(std::string& out, std::initializer_list<int> values) {
    out += '[';
    bool first = true;
    for (const int value : values) {
        if (!first) out += ',';
        first = false;
        Number(out, value);
    }
    out += ']';
}

// The four numbers carry no names, so the page tells them apart by position alone: left, top,
// width, height.
void RectArray(std::string& out, const form::Rect& rect) {
    NumberArray(out, {rect.left, rect.top, rect.width, rect.height});
}

void SizeArray(std::string& out, const form::Size& size) { NumberArray(out, {size.width, size.height}); }

// An object being written: Key puts the comma before every key but the first
// and returns where the key's value goes.
class JsonObject {
public:
    // The opening brace is written on construction, so a nested object must be constructed just
    // where its value belongs, straight after its parent's Key.
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    // What it returns is the whole text so far, not a separate slot: exactly one value must be
    // appended before the next Key or Close. Two keys with the values 1 and 2 give {"a":1,"b":2
    // until Close.
    std::string& Key(std::string_view key) {
        if (!first_) out_ += ',';
        first_ = false;
        Quoted(out_, key);
        out_ += ':';
        return out_;
    }
    // No destructor does this: a nested object must be closed by hand before its parent's next
    // Key, or that key would land inside it.
    void Close() { out_ += '}'; }

private:
    std::string& out_;
    // Kept per object, so the keys of a nested object do not disturb the commas of its parent.
    bool first_ = true;
};

std::string_view KindName(form::Kind kind) {
    switch (kind) {
    case form::Kind::GroupBox: return "GroupBox";
    case form::Kind::Label: return "Label";
    case form::Kind::Edit: return "Edit";
    case form::Kind::Button: return "Button";
    case form::Kind::Picture: return "Picture";
    }
    // Reached only by a value that is none of the cases above; the switch has no default, so a
    // compiler can warn of a kind left out.
    return "";
}

void ControlObject(std::string& out, const form::Control& control) {
    JsonObject object(out);
    Quoted(object.Key("name"), control.name);
    Quoted(object.Key("kind"), KindName(control.kind));
    Quoted(object.Key("parent"), control.parent);
    RectArray(object.Key("rect"), control.geometry);
    RectArray(object.Key("clientRect"), form::ClientRect(control));
    Quoted(object.Key("caption"), control.caption);
    Boolean(object.Key("bold"), control.bold);
    // The key is written before the choice, so both branches must append a value; a control
    // without a colour of its own gets null.
    std::string& colour = object.Key("colour");
    if (control.textColour) {
        NumberArray(colour, {control.textColour->red, control.textColour->green, control.textColour->blue});
    } else {
        colour += "null";
    }
    Boolean(object.Key("expandedOnly"), control.shown == form::Shown::InExpandedViewOnly);
    Boolean(object.Key("enabled"), control.enabled);
    Quoted(object.Key("accessibleName"), form::AccessibleName(control));
    Quoted(object.Key("toolTip"), control.toolTip);
    Quoted(object.Key("onClick"), control.onClick);
    Quoted(object.Key("image"), control.image);
    Boolean(object.Key("isField"), control.field.has_value());
    object.Close();
}

void TabChainArray(std::string& out, form::View view) {
    out += '[';
    bool first = true;
    for (const form::Control* control : form::TabChain(view)) {
        if (!first) out += ',';
        first = false;
        Quoted(out, control->name);
    }
    out += ']';
}

} // namespace

std::string DescriptionJson() {
    using form::View;
    std::string out;
    JsonObject description(out);
    Quoted(description.Key("name"), form::kWindowName);
    Quoted(description.Key("caption"), form::kCaption);
    Quoted(description.Key("applicationTitle"), form::kApplicationTitle);
    JsonObject font(description.Key("font"));
    Quoted(font.Key("face"), form::kFontFace);
    Number(font.Key("pixelSize"), form::kFontPixelSize);
    font.Close();
    JsonObject clientSize(description.Key("clientSize"));
    SizeArray(clientSize.Key("Compact"), form::ClientSize(View::Compact));
    SizeArray(clientSize.Key("Expanded"), form::ClientSize(View::Expanded));
    clientSize.Close();
    JsonObject hint(description.Key("hint"));
    Number(hint.Key("pause"), form::kHintPause);
    Number(hint.Key("hidePause"), form::kHintHidePause);
    hint.Close();
    // The same string as out under another name: the array's brackets and commas are written by
    // hand around the objects.
    std::string& controls = description.Key("controls");
    controls += '[';
    bool first = true;
    for (const form::Control& control : form::kControls) {
        if (!first) controls += ',';
        first = false;
        ControlObject(controls, control);
    }
    controls += ']';
    JsonObject tabChains(description.Key("tabChains"));
    TabChainArray(tabChains.Key("Compact"), View::Compact);
    TabChainArray(tabChains.Key("Expanded"), View::Expanded);
    tabChains.Close();
    // Closed last, after every nested object, since this brace completes the text.
    description.Close();
    return out;
}

} // namespace gbt4334::web
