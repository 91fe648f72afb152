// SPDX-License-Identifier: MIT
// The user's decimal separator on Linux, without Qt: the locale's own data,
// looked up by the name the environment gives. Nothing is formatted under that
// locale, and the process's own locale (setlocale) is never changed.
#include "DecimalSeparator.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <langinfo.h>
#include <locale.h>

namespace gbt4334 {
namespace {

// The locale the user asked for numbers, by POSIX's order; an empty value
// counts as unset.
const char* NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return nullptr;
}

} // namespace

char SystemDecimalSeparator() {
    const char* name = NumericLocaleName();
    // A name is a locale's name, never a path to locale files.
    if (name == nullptr || std::strchr(name, '/') != nullptr) return '.';
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return '.';
    const char* point = ::nl_langinfo_l(RADIXCHAR, locale);
    char separator = '.';
    if (point != nullptr && point[0] != '\0' && point[1] == '\0' && static_cast<unsigned char>(point[0]) < 0x80) {
        separator = point[0];
    }
    ::freelocale(locale);
    return separator;
}

} // namespace gbt4334
