// The decimal separator in force for the user: the one thing both the window
// and the command-line tool take from the environment, read the same way by
// both so that they always agree.
#pragma once

class QLocale;

namespace gbt4334 {

// The locale's decimal point when it is exactly one single-byte (ASCII)
// character, "." otherwise.
char DecimalSeparatorOf(const QLocale& locale);

// DecimalSeparatorOf(QLocale::system()): follows LC_ALL, LC_NUMERIC and LANG.
// On Windows, the decimal symbol of the user's regional settings, by the same
// rule.
char SystemDecimalSeparator();

} // namespace gbt4334
