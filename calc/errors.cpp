#include "calc/errors.h"

#include <string>

namespace calc {

EConvertError::EConvertError(std::string_view text)
    : ECalcError("'" + std::string(text) + "' is not a valid floating point value") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

} // namespace calc
