// SPDX-License-Identifier: MIT
#include "cli/Input.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef _WIN32
#include "cli/SystemIo_windows.h"
#include "text/Utf16_windows.h"

#include <io.h>
#else
#include <unistd.h>
#endif

namespace gbt4334::cli {

ReadError::ReadError(int errorNumber)
    : std::runtime_error(std::string("read error: ") + std::strerror(errorNumber)) {}

int OpenInput(const std::string& path, const wchar_t* wideName) {
    if (path == "-") return 0; // an empty name is no file, not standard input
#ifdef _WIN32
    // By its wide name: a name in the ANSI code page could not hold every
    // character, and only the name as given can hold a lone surrogate.
    return ::_wopen(wideName != nullptr ? wideName : text::WideFromUtf8(path).c_str(), _O_RDONLY | _O_BINARY);
#else
    static_cast<void>(wideName);
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

CsvReader::Source InputSource(int descriptor, Output& out) {
    return [descriptor, &out](char* buffer, std::size_t size) -> std::size_t {
        out.Flush();
#ifdef _WIN32
        // The error from the read itself, not from the C runtime's errno.
        const ReadResult read = ReadSomeBytes(descriptor, buffer, size);
        if (read.error != 0) throw ReadError(read.error);
        return read.got;
#else
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, size);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) throw ReadError(errno);
        }
#endif
    };
}

} // namespace gbt4334::cli
