// SPDX-License-Identifier: MIT
// Reading and writing a descriptor's bytes on Windows with the system's own
// calls (ReadFile, WriteFile), so that a failure's error is that call's: the C
// runtime's errno can be stale (under Wine a failed GetConsoleMode leaves its
// error behind). The error is given as the errno that Linux reports for the
// same fault, so that the tool's messages read alike on both.
#pragma once

#include <cstddef>
#include <string_view>

namespace gbt4334::cli {

// The errno for a Win32 error code of a failed read or write: a pipe whose
// reader has gone is EPIPE, a full disk ENOSPC, a handle that is none or
// cannot do it EBADF;
// what has no counterpart EIO.
int ErrnoFromWin32Error(unsigned long error);

struct ReadResult {
    std::size_t got = 0; // 0: the end of the input
    int error = 0;       // an errno, or 0
};

// Reads what is there, at most `size` bytes, waiting for at least one.
ReadResult ReadSomeBytes(int descriptor, char* buffer, std::size_t size);

// Writes every byte; returns 0, or the errno of the failure.
int WriteAllBytes(int descriptor, std::string_view bytes);

} // namespace gbt4334::cli
