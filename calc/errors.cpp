#include "calc/errors.h"

#include <string>

namespace calc {

// GCC 12 at -O3 warns of overlapping copies inside std::string's operator+
// that cannot happen (GCC bug 105651).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
EConvertError::EConvertError(std::string_view text)
    : ECalcError("'" + std::string(text) + "' is not a valid floating point value") {}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

} // namespace calc
