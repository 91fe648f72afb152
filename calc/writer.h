// SPDX-License-Identifier: MIT
// Number -> result text.
#pragma once

#include "calc/extended.h"

#include <cstdint>
#include <string>

namespace calc {

// The nearest integer; ties go to the even neighbour: 12.5 -> 12, 13.5 -> 14,
// -12.5 -> -12, 0.5 -> 0. Throws EInvalidOp outside -2^63 .. 2^63 - 1.
std::int64_t Round(Extended x);

// The general format with 15 significant digits: fixed notation for decimal
// exponents -3 .. 15 (0.0001, 123456789012345), scientific otherwise (1E-5,
// 1.5E16). Zero and values below the normal extended range write "0".
std::string FloatToStr(Extended x, char decimalSeparator);

// The value rounded to hundredths and written by FloatToStr: 0.456 -> "0.46",
// 0.125 -> "0.12", 0.375 -> "0.38", -0.004 -> "0", 2 -> "2".
// Throws EInvalidOp when the hundredfold is beyond the signed 64-bit range.
std::string RateText(Extended value, char decimalSeparator);

// The exact decimal expansion of a float, always with "." and no exponent:
// 794.7183837890625, 80, -0.5. For machine-readable output and tests.
std::string ExactDecimal(float value);

} // namespace calc
