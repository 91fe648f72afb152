// A small unsigned big integer, just enough for exact decimal conversion:
// the exact digits of an extended or single value, and powers of ten
// correctly rounded to the extended format. Not part of the public interface.
#pragma once

#include "calc/extended.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calc::detail {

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
// when it exceeds the extended range.
Extended PowerOfTen(unsigned n);

// The exact decimal digits of a finite, nonzero |x|, with the decimal
// exponent E such that |x| = 0.d1d2d3... * 10^E.
struct DecimalDigits {
    std::string digits; // no leading zeros
    int exponent = 0;
};
DecimalDigits ExactDigits(Extended x);

} // namespace calc::detail
