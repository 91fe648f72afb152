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
    const Extended cosine = Sqrt(1 - x * x);
    return std::atan2(x, cosine);
}

float NarrowToSingle(Extended x) {
    // 2^128 - 2^103: halfway between the largest float and 2^128; from here
    // on the nearest float would be infinity.
    constexpr Extended kFirstTooLarge = 0x1.ffffffp+127L;
    if (std::fabs(x) >= kFirstTooLarge) throw EOverflow();
    return static_cast<float>(x);
}

} // namespace calc
