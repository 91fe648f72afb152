// SPDX-License-Identifier: MIT
// What the module asks of the page: the texts of its fields and its two
// boxes. The boxes suspend the running command until the user presses OK.
#pragma once

#include <string>
#include <string_view>

namespace gbt4334::web {

// The text of the field of that name (an edit field's value, a label's text).
std::string FieldText(std::string_view name);
void SetFieldText(std::string_view name, std::string_view text);

// The message box: returns once OK has been pressed.
void ShowMessageBox(std::string_view text);
// The error box, with its error sign: returns once OK has been pressed.
void ShowErrorBox(std::string_view text);

} // namespace gbt4334::web
