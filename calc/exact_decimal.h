// SPDX-License-Identifier: MIT
// The exact decimal conversions under the reader and the writer: the exact
// digits of an extended or single value, powers of ten correctly rounded to
// the extended format, and the small unsigned big integer they need. Not part
// of the public interface.
#pragma once

#include "calc/extended.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calc::detail {

// The largest power of ten below the extended range's top (about 1.19e4932).
inline constexpr unsigned kLargestFinitePower = Extended::kMaxExponent10;

// A non-negative integer in decimal, without the C library's formatting.
std::string DecimalInteger(std::uint64_t n);

// Drops the trailing zeros of a digit string, keeping at least one digit.
void TrimTrailingZeros(std::string& digits);

class BigUInt {
public:
    explicit BigUInt(std::uint64_t value = 0);

    void MultiplyBy(std::uint32_t factor);
    void MultiplyByPowerOfFive(unsigned exponent);
    void ShiftLeft(unsigned bits);
    unsigned BitLength() const;
    bool IsZero() const { return limbs_.empty(); }

    // The bits from `from` (counting from the least significant, 0) upwards,
    // at most 64 of them.
    std::uint64_t BitsFrom(unsigned from) const;
    // Whether any bit below `below` is set.
    bool AnyBitBelow(unsigned below) const;

    // All decimal digits, most significant first; "0" for zero.
    std::string ToDecimal() const;

private:
    void Trim();
    std::vector<std::uint32_t> limbs_; // least significant first
};

// 10^n correctly rounded to the extended format (ties to even); +infinity
// when n exceeds kLargestFinitePower.
Extended PowerOfTen(unsigned n);

// The exact decimal digits of a finite, nonzero |x|, with the decimal
// exponent E such that |x| = 0.d1d2d3... * 10^E.
struct DecimalDigits {
    std::string digits; // no leading zeros
    int exponent = 0;
};
DecimalDigits ExactDigits(Extended x);

} // namespace calc::detail
