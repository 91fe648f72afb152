// SPDX-License-Identifier: MIT
// The user's decimal separator on Windows, without Qt: the decimal symbol of
// the user's regional settings, which honours a symbol the user has set
// in place of the locale's own.
#include "DecimalSeparator.h"

#include <windows.h>

namespace gbt4334 {

char SystemDecimalSeparator() {
    // LOCALE_SDECIMAL holds at most four characters and the terminating zero.
    wchar_t symbol[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    // The length counts the terminating zero: 2 is a single character.
    if (length == 2 && symbol[0] > 0 && symbol[0] < 0x80) return static_cast<char>(symbol[0]);
    return '.';
}

} // namespace gbt4334
