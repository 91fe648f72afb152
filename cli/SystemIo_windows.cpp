// SPDX-License-Identifier: MIT
#include "cli/SystemIo_windows.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace gbt4334::cli {
namespace {

// Less than a DWORD can count, in one call.
constexpr std::size_t kMostBytesAtOnce = std::size_t{1} << 30;

// The descriptor's handle, or null when it has none: a standard stream the
// process was started without has none, or the runtime's mark -2 for it.
HANDLE HandleOf(int descriptor) {
    const std::intptr_t handle = _get_osfhandle(descriptor);
    if (handle == -1 || handle == -2 || handle == 0) return nullptr;
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

int ErrnoFromWin32Error(unsigned long error) {
    switch (error) {
    case ERROR_BROKEN_PIPE:        // the other end of an anonymous pipe has gone
    case ERROR_NO_DATA:            // a pipe being closed
    case ERROR_PIPE_NOT_CONNECTED: // under Wine: a Linux pipe whose reader has gone
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_FUNCTION: // under Wine: a standard stream that Linux started closed
        return EBADF;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    default:
        return EIO;
    }
}

ReadResult ReadSomeBytes(int descriptor, char* buffer, std::size_t size) {
    const HANDLE handle = HandleOf(descriptor);
    if (handle == nullptr) return {0, EBADF};
    DWORD got = 0;
    if (ReadFile(handle, buffer, static_cast<DWORD>(std::min(size, kMostBytesAtOnce)), &got, nullptr)) return {got, 0};
    const DWORD error = GetLastError();
    // A pipe whose writer has gone has simply ended.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {0, 0};
    return {0, ErrnoFromWin32Error(error)};
}

int WriteAllBytes(int descriptor, std::string_view bytes) {
    const HANDLE handle = HandleOf(descriptor);
    if (handle == nullptr) return EBADF;
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(std::min(bytes.size(), kMostBytesAtOnce)), &written,
                       nullptr)) {
            return ErrnoFromWin32Error(GetLastError());
        }
        // A file that takes nothing without an error is on a full disk.
        if (written == 0) return ENOSPC;
        bytes.remove_prefix(written);
    }
    return 0;
}

} // namespace gbt4334::cli
