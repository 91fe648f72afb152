// SPDX-License-Identifier: MIT
// Standard output, checked: a write that fails (a full disk, a closed pipe
// while SIGPIPE is ignored) is an error the tool must report, not lose.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gbt4334::cli {

// The name the tool's own diagnostics begin with.
inline constexpr std::string_view kProgramName = "gbt4334-calc";

class WriteError : public std::runtime_error {
public:
    explicit WriteError(int errorNumber);
};

class Output {
public:
    explicit Output(std::FILE* file) : file_(file) {}

    // Buffers the text; throws WriteError when the buffer cannot be written.
    void Write(std::string_view text);
    // Writes everything buffered so far to the file and flushes it.
    void Flush();

private:
    std::FILE* file_;
    std::string buffer_;
};

// Writes a line to standard error, for the tool's own diagnostics.
void WriteErrorLine(std::string_view text);

} // namespace gbt4334::cli
