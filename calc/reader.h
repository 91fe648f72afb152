// Field text -> number.
#pragma once

#include "calc/extended.h"

#include <string_view>

namespace calc {

// Reads a text as an extended value, with `decimalSeparator` as the one
// decimal separator; see the grammar in reader.cpp. Depends on no locale.
// Throws EConvertError, quoting the whole text, when the text is not a number
// or its value exceeds the extended range.
Extended StrToFloat(std::string_view text, char decimalSeparator);

// StrToFloat narrowed to single precision (nearest, ties to even).
// Throws EConvertError, or EOverflow when the magnitude is 2^128 - 2^103 or
// more. Values below the normal single range become subnormal or zero.
float FieldValue(std::string_view text, char decimalSeparator);

} // namespace calc
