// SPDX-License-Identifier: MIT
// The window's description as JSON, for the page to build its panel from:
// the page writes nothing of the layout again.
#pragma once

#include <string>

namespace gbt4334::web {

// {"name", "caption", "applicationTitle", "font": {"face", "pixelSize"},
//  "clientSize": {"Compact": [w, h], "Expanded": [w, h]},
//  "hint": {"pause", "hidePause"} (milliseconds),
//  "controls": [{"name", "kind", "parent", "rect": [left, top, width, height]
//    (relative to its parent), "clientRect": [...] (relative to the panel),
//    "caption", "bold", "colour": [r, g, b] or null, "expandedOnly",
//    "enabled", "accessibleName", "toolTip", "onClick", "image", "isField"}]
//    in creation order,
//  "tabChains": {"Compact": [names], "Expanded": [names]}}
std::string DescriptionJson();

} // namespace gbt4334::web
