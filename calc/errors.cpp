// SPDX-License-Identifier: MIT
#include "calc/errors.h"

#include <string>

namespace calc {

namespace {

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug
// 105329) about a literal put before a temporary string.
std::string NotAValidValue(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view text) : ECalcError(NotAValidValue(text)) {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

} // namespace calc
