// SPDX-License-Identifier: MIT
#include "cli/Output.h"

#include "cli/Console.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include "cli/SystemIo_windows.h"
#endif

namespace gbt4334::cli {
namespace {

// A threshold, not a cap: Write appends before it compares, so 65,000 bytes held plus 1,000 more
// leave as one flush of 66,000.
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

// The errno of a C library call that has just failed.
int FailedCallErrno() { return errno != 0 ? errno : EIO; }

} // namespace

WriteError::WriteError(int errorNumber)
    : std::runtime_error(std::string("write error: ") + std::strerror(errorNumber)) {}

void Output::Write(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kBufferBytes) Flush();
}

void Output::Flush() {
    // Cleared so that FailedCallErrno does not report an earlier call's leftover error; if a
    // failure sets none, it falls back to EIO.
    errno = 0;
    if (!buffer_.empty()) {
        if (IsConsole(file_)) {
            if (!WriteConsoleText(file_, buffer_)) throw WriteError(EIO);
        } else {
#ifdef _WIN32
            // The error from the write itself, not from the C runtime's errno.
            if (const int error = WriteAllBytes(_fileno(file_), buffer_)) throw WriteError(error);
#else
            if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
                throw WriteError(FailedCallErrno());
            }
#endif
        }
    }
    // Reached only once the whole buffer has been written; a throw above leaves the text in it.
    buffer_.clear();
    // Checked even when the buffer was empty, since the stream's error flag stays set after an
    // earlier failure.
    if (std::fflush(file_) != 0 || std::ferror(file_)) throw WriteError(FailedCallErrno());
}

void WriteErrorLine(std::string_view text) {
    std::string line(text);
    line += '\n';
    // A failed console write falls back to the plain stream, whose result is ignored.
    if (!IsConsole(stderr) || !WriteConsoleText(stderr, line)) std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace gbt4334::cli
