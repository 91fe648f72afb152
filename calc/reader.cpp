// SPDX-License-Identifier: MIT
#include "calc/reader.h"

#include "calc/arithmetic.h"
#include "calc/errors.h"
#include "calc/exact_decimal.h"

#include <algorithm>
#include <cstdint>

namespace calc {

Extended StrToFloat(std::string_view text, char decimalSeparator) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    const auto at = [&](auto accept) { return i < end && accept(text[i]); };
    const auto isBlank = [](char c) { return c == ' '; };
    const auto isSign = [](char c) { return c == '+' || c == '-'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isSeparator = [&](char c) { return c == decimalSeparator; };
    const auto isExponentMark = [](char c) { return c == 'E' || c == 'e'; };

    Extended integer = 0; // every digit of the mantissa, gathered as one integer
    const auto gather = [&](char digit) {
        integer = integer * 10;
        integer = integer + (digit - '0');
        if (IsInf(integer)) throw EConvertError(text);
    };

    // Leading blanks, then the sign.
    while (at(isBlank)) ++i;
    bool negative = false;
    if (at(isSign)) negative = (text[i++] == '-');

    // The mantissa: integer digits, then the separator and fraction digits.
    bool mantissaSeen = false;
    for (; at(isDigit); ++i) {
        gather(text[i]);
        mantissaSeen = true;
    }
    std::int64_t fractionDigits = 0;
    if (at(isSeparator)) {
        mantissaSeen = true;
        for (++i; at(isDigit); ++i) {
            gather(text[i]);
            ++fractionDigits;
        }
    }
    if (!mantissaSeen) throw EConvertError(text);

    // The exponent; a digit left over once it reaches 500 is not taken.
    int exponent = 0;
    if (at(isExponentMark)) {
        ++i;
        bool exponentNegative = false;
        if (at(isSign)) exponentNegative = (text[i++] == '-');
        for (; at(isDigit) && exponent < 500; ++i) exponent = exponent * 10 + (text[i] - '0');
        if (exponentNegative) exponent = -exponent;
    }

    // Trailing blanks, then the end of the text.
    while (at(isBlank)) ++i;
    if (i != end) throw EConvertError(text);

    Extended value = integer;
    std::int64_t scale = exponent - fractionDigits;
    if (value != 0 && scale > 0) {
        // value >= 1, so a power beyond the extended range (infinity) overflows anyway.
        const std::int64_t beyond = std::int64_t{detail::kLargestFinitePower} + 1;
        value = value * detail::PowerOfTen(static_cast<unsigned>(std::min(scale, beyond)));
        if (IsInf(value)) throw EConvertError(text);
    }
    // Divide in steps whose powers stay finite; a value past the bottom of
    // the extended range is zero.
    constexpr std::int64_t kLargestStep = detail::kLargestFinitePower;
    while (value != 0 && scale < 0) {
        const std::int64_t step = std::min(-scale, kLargestStep);
        value = value / detail::PowerOfTen(static_cast<unsigned>(step));
        scale += step;
    }
    return negative ? -value : value;
}

float FieldValue(std::string_view text, char decimalSeparator) {
    return NarrowToSingle(StrToFloat(text, decimalSeparator));
}

} // namespace calc
