// SPDX-License-Identifier: MIT
// The window's decimal separator: Qt's, from the locale the window is in, by
// the rule of DecimalSeparator.h.
#pragma once

class QLocale;

namespace gbt4334 {

// The locale's decimal point when it is exactly one single-byte (ASCII)
// character, "." otherwise.
char DecimalSeparatorOf(const QLocale& locale);

} // namespace gbt4334
