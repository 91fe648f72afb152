// SPDX-License-Identifier: MIT
// Extended values written in the tests as C++ floating literals with the
// suffix _x (12.5_x, 0x1.fffffffffffffffep-2_x), the same on every processor:
// never through the host's long double, which may be another format, where
// the literal would round twice. A hexadecimal literal must be exact (at most
// 64 significant bits). A decimal one is read by the reader, which gathers
// every digit into one integer and then scales it by a power of ten: with at
// most 19 significant digits (trailing zeros of a fraction are dropped) and a
// power of ten up to 10^27 that is one rounding, the correct one; beyond
// (1e-4000) the value is the reader's, for tests where the last bit does not
// matter.
#pragma once

#include "calc/extended.h"
#include "calc/reader.h"
#include "calc/uint128.h"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace calc_test {

inline calc::Extended operator""_x(const char* literal) {
    const std::string_view text(literal);
    if (!(text.starts_with("0x") || text.starts_with("0X"))) {
        std::string_view decimal = text;
        if (decimal.find('.') != std::string_view::npos && decimal.find_first_of("eE") == std::string_view::npos) {
            while (decimal.ends_with('0')) decimal.remove_suffix(1);
            if (decimal.ends_with('.')) decimal.remove_suffix(1);
        }
        return calc::StrToFloat(decimal, '.');
    }
    calc::detail::UInt128 digits = 0; // up to 32 hexadecimal digits
    int power = 0;                    // of two, applied to the digits
    bool fraction = false;
    std::size_t i = 2;
    const auto digitValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (; i < text.size() && text[i] != 'p' && text[i] != 'P'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        const int digit = digitValue(text[i]);
        if (digit < 0) throw std::invalid_argument("not a hexadecimal literal");
        if ((calc::detail::High(digits) >> 60) != 0) throw std::invalid_argument("too many digits");
        digits = (digits << 4) + calc::detail::Make(0, static_cast<std::uint64_t>(digit));
        if (fraction) power -= 4;
    }
    if (i < text.size()) {
        ++i;
        bool negative = false;
        if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
        int exponent = 0;
        for (; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
        power += negative ? -exponent : exponent;
    }
    // Down to one word; the bits dropped must be zero.
    while (calc::detail::High(digits) != 0) {
        if ((calc::detail::Low(digits) & 1) != 0) throw std::invalid_argument("more than 64 significant bits");
        digits = digits >> 1;
        ++power;
    }
    std::uint64_t significand = calc::detail::Low(digits);
    if (significand == 0) return 0;
    const int shift = std::countl_zero(significand);
    int biased = calc::Extended::kExponentBias + 63 - shift + power;
    significand <<= shift;
    if (biased <= 0) { // subnormal: the bits shifted out must be zero
        const int down = 1 - biased;
        if (down > 63 || (significand & ((std::uint64_t{1} << down) - 1)) != 0) {
            throw std::invalid_argument("not exact in the extended format");
        }
        significand >>= down;
        biased = 0;
    }
    return calc::Extended::FromFields(false, biased, significand);
}

} // namespace calc_test
