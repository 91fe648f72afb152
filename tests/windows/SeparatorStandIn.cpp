// SPDX-License-Identifier: MIT
// The window as its tests build it to change the decimal separator while it
// runs, in place of win/DecimalSeparatorNow.cpp: Wine answers a process from
// the regional settings it read at start, so a test cannot change them under
// a running window. Here the separator is the first byte of the file that
// the environment variable GBT4334_STAND_IN_SEPARATOR names, read again at
// each call as the regional settings would be; the regional settings' own
// where it names none or the file is empty.
#include "win/RegionalSettings.h"

#include "DecimalSeparator.h"

#include <windows.h>

#include <array>

namespace gbt4334::win {

char DecimalSeparatorNow() {
    std::array<wchar_t, MAX_PATH> path{};
    const DWORD length = GetEnvironmentVariableW(L"GBT4334_STAND_IN_SEPARATOR", path.data(), MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        HANDLE file = CreateFileW(path.data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            char symbol = 0;
            DWORD read = 0;
            const bool got = ReadFile(file, &symbol, 1, &read, nullptr) != FALSE && read == 1;
            CloseHandle(file);
            if (got) return symbol;
        }
    }
    return gbt4334::SystemDecimalSeparator();
}

} // namespace gbt4334::win
