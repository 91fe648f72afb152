// SPDX-License-Identifier: MIT
// The texts the commands show, and the rule by which the error box shows an
// error's message.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// Shown when one of the nine fields of a specimen has no characters.
inline constexpr std::string_view kEmptyFieldMessage = "请输入数值再进行计算";

// Shown when the specimen is wider than the tube's bore.
inline constexpr std::string_view kWidthMessage = "此工具不适合试样宽度小于钢管内径的计算";

// The error box's text: the message, followed by "." unless it is empty or
// its last character's code is 0x2E or less. A message ending in a letter, a
// digit or a Chinese character gets the full stop; one ending in ".", ")",
// "-" or a blank does not. Works on UTF-8: the last byte of a multi-byte
// character is always above 0x2E.
std::string ErrorBoxText(std::string_view message);

} // namespace calc
