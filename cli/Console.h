// SPDX-License-Identifier: MIT
// Output to a console window. On Windows a console shows text in its own code
// page, not UTF-8: text for a console goes there as UTF-16 (WriteConsoleW),
// while output to a file or a pipe stays the exact UTF-8 bytes. Elsewhere a
// terminal takes the bytes as they are.
#pragma once

#include <cstdio>
#include <string_view>

namespace gbt4334::cli {

#ifdef _WIN32
// True when the stream is a Windows console.
bool IsConsole(std::FILE* file);
// Writes UTF-8 text to the console as UTF-16; false when that fails.
bool WriteConsoleText(std::FILE* file, std::string_view text);
#else
inline bool IsConsole(std::FILE*) { return false; }
inline bool WriteConsoleText(std::FILE*, std::string_view) { return false; }
#endif

} // namespace gbt4334::cli
