// SPDX-License-Identifier: MIT
#include "cli/Console.h"

#include "text/Utf16_windows.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace gbt4334::cli {
namespace {

// The handle still belongs to the C runtime's stream, so callers must not close it.
HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

} // namespace

bool IsConsole(std::FILE* file) {
    DWORD mode = 0;
    // The call succeeds for console handles only, so a file or a pipe gives false. The mode itself
    // is not used.
    return GetConsoleMode(HandleOf(file), &mode) != 0;
}

bool WriteConsoleText(std::FILE* file, std::string_view text) {
    const HANDLE console = HandleOf(file);
    const std::wstring wide = text::WideFromUtf8(text);
    std::size_t done = 0;
    while (done < wide.size()) {
        // Older consoles take at most some tens of kilobytes in one call.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
        DWORD written = 0;
        // A call may take fewer units than offered, so the loop goes on from what was written.
        // Stopping at zero keeps it from running forever.
        if (!WriteConsoleW(console, wide.data() + done, chunk, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

} // namespace gbt4334::cli
