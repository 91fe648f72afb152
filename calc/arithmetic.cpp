// SPDX-License-Identifier: MIT
#include "calc/arithmetic.h"

#include "calc/arcsin.h"
#include "calc/errors.h"

#include <cstdint>

namespace calc {

Extended Divide(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended quotient = a / b;
    if (IsInf(quotient)) throw EOverflow();
    return quotient;
}

Extended Sqrt(Extended x) {
    if (x < 0) throw EInvalidOp();
    return SquareRoot(x);
}

namespace {

detail::ExtendedBits BitsOf(Extended x) {
    const int sign = x.Negative() ? 0x8000 : 0;
    return {static_cast<std::uint16_t>(sign | x.BiasedExponent()), x.Significand()};
}

Extended FromBits(detail::ExtendedBits bits) {
    return Extended::FromFields((bits.signAndExponent & 0x8000) != 0, bits.signAndExponent & 0x7fff, bits.significand);
}

} // namespace

Extended ArcSin(Extended x) {
    // Defined exactly where the cosine Sqrt(1 - x * x) is. The angle is not
    // taken as the arctangent of x and that cosine: near +-1, 1 - x * x keeps
    // little more than the rounding error of x * x and the angle would be
    // thousands of units in the last place off.
    if (Abs(x) > 1) throw EInvalidOp();
    return FromBits(detail::ArcSinBits(BitsOf(x)));
}

float NarrowToSingle(Extended x) {
    // 2^128 - 2^103: halfway between the largest float and 2^128; from here
    // on the nearest float would be infinity.
    constexpr Extended kFirstTooLarge = Extended::TimesPowerOfTwo(0x1ffffff, 103);
    if (Abs(x) >= kFirstTooLarge) throw EOverflow();
    return static_cast<float>(x);
}

} // namespace calc
