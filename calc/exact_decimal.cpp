// SPDX-License-Identifier: MIT
#include "calc/exact_decimal.h"

#include <algorithm>
#include <array>

namespace calc::detail {

std::string DecimalInteger(std::uint64_t n) {
    // The digits come least significant first.
    std::string reversed;
    // Testing after the body makes 0 yield "0" instead of an empty string.
    do {
        reversed += static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    return {reversed.rbegin(), reversed.rend()};
}

void TrimTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Splits the value into 32-bit limbs, low half first. Zero gets no limbs at all, which is the form
// IsZero tests for.
BigUInt::BigUInt(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

// Restores the invariant that the top limb is nonzero. IsZero and BitLength depend on it.
void BigUInt::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigUInt::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 still fits in 64 bits.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Needed for a factor of 0, which leaves only zero limbs behind.
    Trim();
}

void BigUInt::MultiplyByPowerOfFive(unsigned exponent) {
    constexpr std::uint32_t kFiveTo13 = 1220703125; // the largest power of 5 in 32 bits
    // Takes thirteen powers per pass, leaving at most 5^12 for the final factor, which also fits
    // 32 bits. An exponent of 30 multiplies by 5^13 twice and then by 5^4 = 625.
    for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveTo13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyBy(rest);
}

void BigUInt::ShiftLeft(unsigned bits) {
    if (IsZero()) return;
    const unsigned whole = bits / 32;
    const unsigned part = bits % 32;
    // A shift by a multiple of 32 must skip this loop, since `limb >> (32 - part)` would then
    // shift by the full width, which is undefined.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    // Whole limbs go in as zeros at the low end: a shift by 35 moves the bits up by 3 above, then
    // inserts one limb.
    limbs_.insert(limbs_.begin(), whole, 0);
}

unsigned BigUInt::BitLength() const {
    if (IsZero()) return 0;
    // The scan for the highest set bit ends because the top limb is never zero.
    unsigned top = 32;
    while ((limbs_.back() >> (top - 1)) == 0) --top;
    return static_cast<unsigned>(limbs_.size() - 1) * 32 + top;
}

std::uint64_t BigUInt::BitsFrom(unsigned from) const {
    std::uint64_t bits = 0;
    for (unsigned i = 0; i < 64; ++i) {
        const unsigned bit = from + i;
        const std::size_t limb = bit / 32;
        // Positions past the top limb read as zero, so a short number gives fewer significant bits
        // rather than an error.
        if (limb >= limbs_.size()) break;
        bits |= std::uint64_t{(limbs_[limb] >> (bit % 32)) & 1u} << i;
    }
    return bits;
}

bool BigUInt::AnyBitBelow(unsigned below) const {
    const std::size_t whole = below / 32;
    for (std::size_t i = 0; i < whole && i < limbs_.size(); ++i) {
        if (limbs_[i] != 0) return true;
    }
    // Tests the partly covered limb. The mask keeps its low bits: for `below` = 35, limb 0 is
    // checked whole and then bits 0 to 2 of limb 1.
    if (whole < limbs_.size() && below % 32 != 0) {
        return (limbs_[whole] & ((1u << (below % 32)) - 1)) != 0;
    }
    return false;
}

std::string BigUInt::ToDecimal() const {
    if (IsZero()) return "0";
    // Peel off nine decimal digits at a time, least significant first.
    constexpr std::uint32_t kChunk = 1000000000;
    constexpr std::size_t kChunkDigits = 9;
    // The division consumes a copy, so the number itself is unchanged.
    std::vector<std::uint32_t> rest = limbs_;
    std::vector<std::uint32_t> chunks;
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = rest.size(); i-- > 0;) {
            // The remainder stays below 10^9, so the quotient of this 64-bit value always fits
            // back into one limb.
            const std::uint64_t current = (remainder << 32) | rest[i];
            rest[i] = static_cast<std::uint32_t>(current / kChunk);
            remainder = current % kChunk;
        }
        while (!rest.empty() && rest.back() == 0) rest.pop_back();
        chunks.push_back(static_cast<std::uint32_t>(remainder));
    }
    // The most significant chunk as it stands, every other one padded to nine digits.
    std::string text = DecimalInteger(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
        const std::string digits = DecimalInteger(chunks[i]);
        // Restores the zeros lost inside a chunk: 5000000007 splits into 7 and 5, and gives "5"
        // followed by "000000007".
        text.append(kChunkDigits - digits.size(), '0');
        text += digits;
    }
    return text;
}

namespace {

// 10^0 .. 10^27 are exact in the extended format (5^27 < 2^64).
constexpr unsigned kExactPowers = 28;
// Each is 5^n * 2^n, built exactly from integers.
constexpr std::array<Extended, kExactPowers> kPowersOfTen = [] {
    std::array<Extended, kExactPowers> powers{};
    std::uint64_t fivePower = 1;
    for (unsigned n = 0; n < kExactPowers; ++n) {
        powers[n] = Extended::TimesPowerOfTwo(fivePower, static_cast<int>(n));
        fivePower *= 5;
    }
    return powers;
}();

} // namespace

Extended PowerOfTen(unsigned n) {
    if (n < kExactPowers) return kPowersOfTen[n];
    if (n > kLargestFinitePower) return Extended::Infinity();
    // 10^n = 5^n * 2^n: round 5^n to 64 bits, then scale by the power of two.
    BigUInt five(1);
    five.MultiplyByPowerOfFive(n);
    const unsigned length = five.BitLength();
    // From n = 28 on, 5^n has at least 66 bits, so at least two are dropped and `dropped - 1`
    // below cannot wrap.
    const unsigned dropped = length - 64;
    std::uint64_t top = five.BitsFrom(dropped);
    // The highest dropped bit says whether the remainder reaches half a unit; the sticky bit says
    // whether anything lies below it. Together they tell an exact tie from a value above it.
    const bool half = ((five.BitsFrom(dropped - 1) & 1u) != 0);
    const bool sticky = five.AnyBitBelow(dropped - 1);
    int shift = static_cast<int>(dropped + n);
    if (half && (sticky || (top & 1u) != 0)) {
        if (++top == 0) { // carried out of 64 bits
            // Rounding up all ones gives 2^64, kept as 2^63 with the exponent one higher.
            top = std::uint64_t{1} << 63;
            ++shift;
        }
    }
    // The value is top * 2^shift with the top bit set, hence the 63. For n = 28, two bits are
    // dropped and shift is 30, giving exponent 93, and 2^93 <= 10^28 < 2^94.
    return Extended::FromFields(false, shift + 63 + Extended::kExponentBias, top);
}

DecimalDigits ExactDigits(Extended x) {
    // |x| = m * 2^e with a 64-bit integer m, read from the fields; a
    // subnormal's exponent is the smallest normal one.
    const std::uint64_t mantissa = x.Significand();
    const int e = std::max(x.BiasedExponent(), 1) - Extended::kExponentBias - 63;

    BigUInt n(mantissa);
    int decimalShift = 0; // |x| = n / 10^decimalShift
    if (e >= 0) {
        n.ShiftLeft(static_cast<unsigned>(e));
    } else {
        // m / 2^k = m * 5^k / 10^k
        n.MultiplyByPowerOfFive(static_cast<unsigned>(-e));
        decimalShift = -e;
    }
    DecimalDigits result;
    result.digits = n.ToDecimal();
    // The digits must be counted before the zeros are trimmed. For 0.5, m = 2^63 and e = -64, so n
    // = 5 * 10^63 has 64 digits; 64 - 64 gives exponent 0, and trimming leaves "5", that is 0.5 *
    // 10^0.
    result.exponent = static_cast<int>(result.digits.size()) - decimalShift;
    TrimTrailingZeros(result.digits);
    return result;
}

} // namespace calc::detail
