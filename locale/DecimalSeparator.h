// SPDX-License-Identifier: MIT
// The decimal separator in force for the user, as the command-line tool reads
// it from the environment. The window reads Qt's (QtDecimalSeparator.h); the
// two agree, and a test holds them to it.
#pragma once

namespace gbt4334 {

// The decimal point of the locale named by LC_ALL, LC_NUMERIC or LANG (the
// first that is set and not empty) when it is exactly one single-byte (ASCII)
// character, "." otherwise: for "C", "POSIX", an unknown locale or none.
// On Windows, the decimal symbol of the user's regional settings, by the same
// rule.
char SystemDecimalSeparator();

} // namespace gbt4334
