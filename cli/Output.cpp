#include "cli/Output.h"

#include "cli/Console.h"
#include "cli/WriteErrno.h"

#include <cerrno>
#include <cstring>

namespace gbt4334::cli {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

} // namespace

WriteError::WriteError(int errorNumber)
    : std::runtime_error(std::string("write error: ") + std::strerror(errorNumber)) {}

void Output::Write(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kBufferBytes) Flush();
}

void Output::Flush() {
    errno = 0;
    if (!buffer_.empty()) {
        const bool written = IsConsole(file_) ? WriteConsoleText(file_, buffer_)
                                              : std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
        if (!written) throw WriteError(FailedWriteErrno());
    }
    buffer_.clear();
    if (std::fflush(file_) != 0 || std::ferror(file_)) throw WriteError(FailedWriteErrno());
}

void WriteErrorLine(std::string_view text) {
    std::string line(text);
    line += '\n';
    if (!IsConsole(stderr) || !WriteConsoleText(stderr, line)) std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace gbt4334::cli
