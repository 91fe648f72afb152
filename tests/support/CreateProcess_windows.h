// SPDX-License-Identifier: MIT
// CreateProcessW for the test drivers, which start the programs under test.
// Under Wine on a loaded machine a start now and then fails inside Wine with
// ERROR_INTERNAL_ERROR before the child has run a single instruction; such a
// start is tried again, a few times, each after a longer pause. Any other
// failure is the caller's.
#pragma once

#include <windows.h>

namespace test_support {

inline BOOL CreateProcessRetryingW(LPCWSTR application, LPWSTR commandLine, BOOL inheritHandles, DWORD flags,
                                   LPVOID environment, STARTUPINFOW* startup, PROCESS_INFORMATION* process) {
    for (DWORD attempt = 1;; ++attempt) {
        if (CreateProcessW(application, commandLine, nullptr, nullptr, inheritHandles, flags, environment, nullptr,
                           startup, process)) {
            return TRUE;
        }
        if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == 5) return FALSE;
        Sleep(200 * attempt);
    }
}

} // namespace test_support
