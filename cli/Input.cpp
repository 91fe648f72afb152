#include "cli/Input.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef _WIN32
#include "text/Utf16_windows.h"

#include <io.h>
#else
#include <unistd.h>
#endif

namespace gbt4334::cli {

ReadError::ReadError(int errorNumber)
    : std::runtime_error(std::string("read error: ") + std::strerror(errorNumber)) {}

int OpenInput(const std::string& path) {
    if (path == "-") return 0; // an empty name is no file, not standard input
#ifdef _WIN32
    // By its wide name: a name in the ANSI code page could not hold every character.
    return ::_wopen(text::WideFromUtf8(path).c_str(), _O_RDONLY | _O_BINARY);
#else
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

CsvReader::Source InputSource(int descriptor, Output& out) {
    return [descriptor, &out](char* buffer, std::size_t size) -> std::size_t {
        out.Flush();
        for (;;) {
#ifdef _WIN32
            const int got = ::_read(descriptor, buffer, static_cast<unsigned>(size));
#else
            const ssize_t got = ::read(descriptor, buffer, size);
#endif
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) throw ReadError(errno);
        }
    };
}

} // namespace gbt4334::cli
