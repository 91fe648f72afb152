// SPDX-License-Identifier: MIT
// UTF-8, the tool's own text, to and from the UTF-16 of Windows' wide
// functions. A sequence that is not valid becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace gbt4334::text {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

} // namespace gbt4334::text
