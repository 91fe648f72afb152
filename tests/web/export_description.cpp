// SPDX-License-Identifier: MIT
// Writes the window's description as JSON on standard output: what the
// browser tests expect of the page, taken from the same C++ table the page
// is made from, so that no rectangle, name or time is typed a second time.
// Rectangles are in the window's client area (a control's group box's offset
// plus its own), as the page places them inside its panel.
#include "calc/fields.h"
#include "calc/messages.h"
#include "form/Queries.h"
#include "form/Window.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default:
            // Where char is signed, a UTF-8 byte such as 0xE6 is negative; without the cast it
            // would count as a control character and be escaped.
            if (static_cast<unsigned char>(c) < 0x20) {
                // The backslash, the u, four hex digits and the terminating zero take 7 of these 8
                // bytes.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string_view KindName(form::Kind kind) {
    switch (kind) {
    case form::Kind::GroupBox: return "groupBox";
    case form::Kind::Label: return "label";
    case form::Kind::Edit: return "edit";
    case form::Kind::Button: return "button";
    case form::Kind::Picture: return "picture";
    }
    // Reached only by a value outside the cases above. As the switch has no default, a compiler
    // that checks enum switches can report an enumerator added without a name.
    return "";
}

std::string SizeJson(form::Size size) {
    return "{\"width\": " + std::to_string(size.width) + ", \"height\": " + std::to_string(size.height) + "}";
}

std::string ChainJson(form::View view) {
    std::string out = "[";
    for (const form::Control* control : form::TabChain(view)) {
        // The opening bracket alone makes the size 1, and even an empty name adds two quotes, so a
        // comma precedes each name but the first.
        if (out.size() > 1) out += ", ";
        out += Quoted(control->name);
    }
    return out + "]";
}

// Maps each part of a panel to the name of its field. Both panels get the same keys, so a reader
// can handle them alike.
std::string PanelJson(const calc::Panel& panel) {
    // The part goes out unescaped, so it must be a plain literal, as in the calls below.
    auto entry = [](const char* part, calc::Field field) {
        return std::string("\"") + part + "\": " + Quoted(calc::FieldName(field));
    };
    return "{" + entry("od", panel.od) + ", " + entry("wt", panel.wt) + ", " + entry("length", panel.length) + ", " +
           entry("width", panel.width) + ", " + entry("weight1", panel.weight1) + ", " +
           entry("weight2", panel.weight2) + ", " + entry("weight3", panel.weight3) + ", " +
           entry("time1", panel.time1) + ", " + entry("time2", panel.time2) + ", " + entry("rate", panel.rate) + "}";
}

} // namespace

int main() {
    // The document is built as one string. Each section but the last ends with the comma that JSON
    // needs before the next one; a new section after the controls would need one there too.
    std::string out = "{\n";
    out += "  \"window\": {\"name\": " + Quoted(form::kWindowName) + ", \"caption\": " + Quoted(form::kCaption) +
           ", \"applicationTitle\": " + Quoted(form::kApplicationTitle) +
           ", \"compact\": " + SizeJson(form::ClientSize(form::View::Compact)) +
           ", \"expanded\": " + SizeJson(form::ClientSize(form::View::Expanded)) +
           ", \"hintPause\": " + std::to_string(form::kHintPause) +
           ", \"hintHidePause\": " + std::to_string(form::kHintHidePause) + "},\n";
    out += "  \"messages\": {\"EmptyField\": " + Quoted(calc::kEmptyFieldMessage) +
           ", \"Width\": " + Quoted(calc::kWidthMessage) + "},\n";
    out += "  \"panels\": {\"asDelivered\": " + PanelJson(calc::kAsDelivered) +
           ", \"sensitized\": " + PanelJson(calc::kSensitized) + "},\n";
    out += "  \"tabChains\": {\"compact\": " + ChainJson(form::View::Compact) +
           ", \"expanded\": " + ChainJson(form::View::Expanded) + "},\n";
    out += "  \"controls\": [\n";
    bool first = true;
    for (const form::Control& control : form::kControls) {
        const form::Rect rect = form::ClientRect(control);
        if (!first) out += ",\n";
        first = false;
        // Numbers and booleans are written without quotes to keep their JSON types. KindName's
        // literals hold nothing to escape, so they skip Quoted.
        out += "    {\"name\": " + Quoted(control.name) + ", \"kind\": \"" + std::string(KindName(control.kind)) +
               "\", \"parent\": " + Quoted(control.parent) + ", \"left\": " + std::to_string(rect.left) +
               ", \"top\": " + std::to_string(rect.top) + ", \"width\": " + std::to_string(rect.width) +
               ", \"height\": " + std::to_string(rect.height) +
               ", \"expandedOnly\": " + (control.shown == form::Shown::InExpandedViewOnly ? "true" : "false") +
               ", \"enabled\": " + (control.enabled ? "true" : "false") + ", \"bold\": " +
               (control.bold ? "true" : "false") + ", \"caption\": " + Quoted(control.caption) +
               ", \"accessibleName\": " + Quoted(form::AccessibleName(control)) +
               ", \"toolTip\": " + Quoted(control.toolTip) + "}";
    }
    out += "\n  ]\n}\n";
    // Line breaks inside values are already escaped, so a stdout in text mode that writes \n as
    // \r\n changes only the white space between tokens.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
