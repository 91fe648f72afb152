// SPDX-License-Identifier: MIT
// Field text -> number.
#pragma once

#include "calc/extended.h"

#include <string_view>

namespace calc {

// The grammar of a field's text, with S the decimal separator in force:
//
//   text     = blank* sign? mantissa exponent? blank*
//   blank    = " "                      (the space only: no tab, no other space)
//   sign     = "+" | "-"
//   mantissa = digit* (S digit*)?       (at least one digit or the separator)
//   exponent = ("E" | "e") sign? digit* (digits taken while the exponent read
//                                        so far is below 500; none means 0)
//
// So "5.", ".5", "." (zero), "-." (negative zero), "1e" and "1e+" are numbers;
// "", "+", "E5", "1 e5", "--1", "1,5" (with S = "."), "0x10" and "1e5000" are not.
//
// The value: the mantissa's digits gathered as one integer at the extended
// precision (for each digit: times ten, then plus the digit, each step
// rounded), scaled by ten to the exponent minus the number of fraction digits
// (multiplied by a positive power, divided by a negative one; the power itself
// correctly rounded to the extended format), the sign applied last. A
// magnitude beyond the extended range at any step makes the text invalid; one
// below it becomes subnormal or zero.

// Reads a text of that grammar as an extended value, with `decimalSeparator`
// as the one decimal separator. Depends on no locale.
// Throws EConvertError, quoting the whole text, when the text is not a number
// or its value exceeds the extended range.
Extended StrToFloat(std::string_view text, char decimalSeparator);

// StrToFloat narrowed to single precision (nearest, ties to even).
// Throws EConvertError, or EOverflow when the magnitude is 2^128 - 2^103 or
// more. Values below the normal single range become subnormal or zero.
float FieldValue(std::string_view text, char decimalSeparator);

} // namespace calc
