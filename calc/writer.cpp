// SPDX-License-Identifier: MIT
#include "calc/writer.h"

#include "calc/errors.h"
#include "calc/exact_decimal.h"

#include <algorithm>
#include <cmath>

namespace calc {

std::int64_t Round(Extended x) {
    constexpr Extended kTwoTo63 = Extended::TimesPowerOfTwo(1, 63);
    constexpr Extended kHalf = Extended::TimesPowerOfTwo(1, -1);
    // Every extended value of magnitude 2^63 or more is already whole.
    if (!(x >= -kTwoTo63 && x < kTwoTo63)) throw EInvalidOp();
    const Extended whole = Trunc(x);
    const Extended rest = x - whole; // exact
    auto result = static_cast<std::int64_t>(whole);
    const Extended distance = Abs(rest);
    const bool up = distance > kHalf || (distance == kHalf && (result & 1) != 0);
    if (up) {
        if (x > 0) {
            if (result == INT64_MAX) throw EInvalidOp(); // 2^63 - 0.5 rounds to 2^63
            ++result;
        } else {
            --result;
        }
    }
    return result;
}

namespace {

// The digits of a value and where its decimal point falls:
// |x| = 0.d1d2d3... * 10^exponent.
using detail::DecimalDigits;

// Rounds the digit string to `count` significant digits.
// halfEven: an exact tie goes to the even neighbour; otherwise a dropped
// first digit of 5 or more rounds up (the writer's cut from 18 to 15 digits).
void RoundDigits(DecimalDigits& d, std::size_t count, bool halfEven) {
    if (d.digits.size() <= count) return;
    const char first = d.digits[count];
    bool up = first >= '5';
    if (halfEven && first == '5') {
        const bool exactTie = d.digits.find_first_not_of('0', count + 1) == std::string::npos;
        if (exactTie) up = ((d.digits[count - 1] - '0') % 2) != 0;
    }
    d.digits.resize(count);
    if (up) {
        std::size_t i = count;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.assign(1, '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    detail::TrimTrailingZeros(d.digits);
}

// The digits in fixed notation, without a sign: 0.00123, 12.5, 1200.
std::string FixedLayout(const DecimalDigits& d, char decimalSeparator) {
    const int e = d.exponent;
    const int count = static_cast<int>(d.digits.size());
    std::string text;
    if (e <= 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += d.digits;
    } else {
        // The first e digits, padded with zeros, form the integer part.
        text.append(d.digits, 0, static_cast<std::size_t>(std::min(e, count)));
        if (count < e) text.append(static_cast<std::size_t>(e - count), '0');
        if (count > e) {
            text += decimalSeparator;
            text.append(d.digits, static_cast<std::size_t>(e));
        }
    }
    return text;
}

// Lays the digits out in the general format with 15 significant digits:
// fixed notation for decimal exponents -3 .. 15, scientific otherwise.
std::string Layout(DecimalDigits d, bool negative, char decimalSeparator) {
    RoundDigits(d, 15, false);
    std::string text;
    if (negative) text += '-';
    const int e = d.exponent;
    if (e >= -3 && e <= 15) {
        text += FixedLayout(d, decimalSeparator);
    } else {
        text += d.digits[0];
        if (d.digits.size() > 1) {
            text += decimalSeparator;
            text.append(d.digits, 1);
        }
        text += 'E';
        const int power = e - 1;
        if (power < 0) text += '-';
        text += detail::DecimalInteger(static_cast<std::uint64_t>(power < 0 ? -power : power));
    }
    return text;
}

} // namespace

std::string FloatToStr(Extended x, char decimalSeparator) {
    if (!(Abs(x) >= Extended::SmallestNormal())) return "0"; // zero and subnormals, never signed
    DecimalDigits d = detail::ExactDigits(x);
    RoundDigits(d, 18, true);
    return Layout(d, x < 0, decimalSeparator);
}

std::string RateText(Extended value, char decimalSeparator) {
    const Extended hundredfold = value * 100;
    const std::int64_t k = Round(hundredfold);
    // Below 10^17 hundredths, k / 100 has at most 17 significant digits and
    // the extended quotient lies far closer to it than half a unit of the
    // 18th digit: its 18 digits are k's own, so take them from k directly.
    constexpr std::int64_t kExactDigitsBelow = 100000000000000000;
    if (k == 0) return "0";
    if (k > -kExactDigitsBelow && k < kExactDigitsBelow) {
        const std::uint64_t magnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
        DecimalDigits d{detail::DecimalInteger(magnitude), 0};
        d.exponent = static_cast<int>(d.digits.size()) - 2;
        detail::TrimTrailingZeros(d.digits);
        return Layout(d, k < 0, decimalSeparator);
    }
    const Extended hundredths = static_cast<Extended>(k) / 100;
    return FloatToStr(hundredths, decimalSeparator);
}

std::string ExactDecimal(float value) {
    const Extended x = Widen(value);
    if (x == 0) return x.Negative() ? "-0" : "0";
    const DecimalDigits d = detail::ExactDigits(x);
    // Appended, not a literal put before a temporary string: GCC 12 at -O3
    // warns falsely about that (-Wrestrict, GCC bug 105329).
    std::string text = x.Negative() ? "-" : "";
    text += FixedLayout(d, '.');
    return text;
}

} // namespace calc
