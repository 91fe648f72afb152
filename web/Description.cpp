// SPDX-License-Identifier: MIT
#include "Description.h"

#include "form/Queries.h"
#include "form/Window.h"

#include <cstdio>
#include <string_view>

namespace gbt4334::web {
namespace {

// A JSON string: quotes, backslashes and control characters escaped; the
// rest (UTF-8) as it is.
void Quoted(std::string& out, std::string_view text) {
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

void Key(std::string& out, std::string_view key) {
    Quoted(out, key);
    out += ':';
}

void Number(std::string& out, int value) { out += std::to_string(value); }

void Boolean(std::string& out, bool value) { out += value ? "true" : "false"; }

void RectArray(std::string& out, const form::Rect& rect) {
    out += '[';
    Number(out, rect.left);
    out += ',';
    Number(out, rect.top);
    out += ',';
    Number(out, rect.width);
    out += ',';
    Number(out, rect.height);
    out += ']';
}

void SizeArray(std::string& out, const form::Size& size) {
    out += '[';
    Number(out, size.width);
    out += ',';
    Number(out, size.height);
    out += ']';
}

std::string_view KindName(form::Kind kind) {
    switch (kind) {
    case form::Kind::GroupBox: return "GroupBox";
    case form::Kind::Label: return "Label";
    case form::Kind::Edit: return "Edit";
    case form::Kind::Button: return "Button";
    case form::Kind::Picture: return "Picture";
    }
    return "";
}

void ControlObject(std::string& out, const form::Control& control) {
    out += '{';
    Key(out, "name");
    Quoted(out, control.name);
    out += ',';
    Key(out, "kind");
    Quoted(out, KindName(control.kind));
    out += ',';
    Key(out, "parent");
    Quoted(out, control.parent);
    out += ',';
    Key(out, "rect");
    RectArray(out, control.geometry);
    out += ',';
    Key(out, "clientRect");
    RectArray(out, form::ClientRect(control));
    out += ',';
    Key(out, "caption");
    Quoted(out, control.caption);
    out += ',';
    Key(out, "bold");
    Boolean(out, control.bold);
    out += ',';
    Key(out, "colour");
    if (control.textColour) {
        out += '[';
        Number(out, control.textColour->red);
        out += ',';
        Number(out, control.textColour->green);
        out += ',';
        Number(out, control.textColour->blue);
        out += ']';
    } else {
        out += "null";
    }
    out += ',';
    Key(out, "expandedOnly");
    Boolean(out, control.shown == form::Shown::InExpandedViewOnly);
    out += ',';
    Key(out, "enabled");
    Boolean(out, control.enabled);
    out += ',';
    Key(out, "accessibleName");
    Quoted(out, form::AccessibleName(control));
    out += ',';
    Key(out, "toolTip");
    Quoted(out, control.toolTip);
    out += ',';
    Key(out, "onClick");
    Quoted(out, control.onClick);
    out += ',';
    Key(out, "image");
    Quoted(out, control.image);
    out += ',';
    Key(out, "isField");
    Boolean(out, control.field.has_value());
    out += '}';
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
    std::string out = "{";
    Key(out, "name");
    Quoted(out, form::kWindowName);
    out += ',';
    Key(out, "caption");
    Quoted(out, form::kCaption);
    out += ',';
    Key(out, "applicationTitle");
    Quoted(out, form::kApplicationTitle);
    out += ',';
    Key(out, "font");
    out += '{';
    Key(out, "face");
    Quoted(out, form::kFontFace);
    out += ',';
    Key(out, "pixelSize");
    Number(out, form::kFontPixelSize);
    out += "},";
    Key(out, "clientSize");
    out += '{';
    Key(out, "Compact");
    SizeArray(out, form::ClientSize(View::Compact));
    out += ',';
    Key(out, "Expanded");
    SizeArray(out, form::ClientSize(View::Expanded));
    out += "},";
    Key(out, "hint");
    out += '{';
    Key(out, "pause");
    Number(out, form::kHintPause);
    out += ',';
    Key(out, "hidePause");
    Number(out, form::kHintHidePause);
    out += "},";
    Key(out, "controls");
    out += '[';
    bool first = true;
    for (const form::Control& control : form::kControls) {
        if (!first) out += ',';
        first = false;
        ControlObject(out, control);
    }
    out += "],";
    Key(out, "tabChains");
    out += '{';
    Key(out, "Compact");
    TabChainArray(out, View::Compact);
    out += ',';
    Key(out, "Expanded");
    TabChainArray(out, View::Expanded);
    out += "}}";
    return out;
}

} // namespace gbt4334::web
