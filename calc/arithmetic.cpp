#include "calc/arithmetic.h"

#include "calc/errors.h"

#include <cmath>

namespace calc {

Extended Divide(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended quotient = a / b;
    if (std::isinf(quotient)) throw EOverflow();
    return quotient;
}

Extended Sqrt(Extended x) {
    if (x < 0) throw EInvalidOp();
    return std::sqrt(x);
}

Extended ArcSin(Extended x) {
    // Defined exactly where the cosine Sqrt(1 - x * x) is. The angle is not
    // taken as the arctangent of x and that cosine: near +-1, 1 - x * x keeps
    // little more than the rounding error of x * x and the angle would be
    // thousands of units in the last place off; the library's arcsine stays
    // within one.
    if (std::fabs(x) > 1) throw EInvalidOp();
    return std::asin(x);
}

float NarrowToSingle(Extended x) {
    // 2^128 - 2^103: halfway between the largest float and 2^128; from here
    // on the nearest float would be infinity.
    constexpr Extended kFirstTooLarge = 0x1.ffffffp+127L;
    if (std::fabs(x) >= kFirstTooLarge) throw EOverflow();
    return static_cast<float>(x);
}

} // namespace calc
