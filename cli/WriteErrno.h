// The error number of a write that has just failed.
#pragma once

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace gbt4334::cli {

inline int FailedWriteErrno() {
#ifdef _WIN32
    // A pipe whose reader has gone fails with ERROR_NO_DATA or
    // ERROR_BROKEN_PIPE, and the C runtime makes the first EINVAL: both are
    // the closed pipe that Linux reports as EPIPE.
    const DWORD error = GetLastError();
    if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE) return EPIPE;
#endif
    return errno != 0 ? errno : EIO;
}

} // namespace gbt4334::cli
