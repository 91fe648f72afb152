// SPDX-License-Identifier: MIT
// The arcsine on any extended value: MPFR's correctly rounded arcsine, bit
// for bit, from -1 to 1; the x87's default NaN beyond (infinities and NaNs
// too); never a crash or a hang on any encoding.
//
// Input: ten bytes of an x87 extended value (little-endian significand, then
// sign and exponent); missing bytes are zero. Encodings the x87 does not make
// (an integer bit that disagrees with the exponent) only have to survive.
#include "fuzz_check.h"

#include "extended_bits.h"

#include "calc/arcsin.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[10] = {};
    std::memcpy(bytes, data, size < 10 ? size : 10);
    calc::detail::ExtendedBits x{};
    std::memcpy(&x.significand, bytes, 8);
    x.signAndExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));

    const calc::detail::ExtendedBits result = calc::detail::ArcSinBits(x);
    const int field = x.signAndExponent & 0x7fff;
    const bool integerBit = (x.significand >> 63) != 0;
    if (integerBit != (field != 0)) return 0; // an unnormal or a pseudo-denormal
    if (!calc::detail::WithinArcSinDomain(x)) {
        FUZZ_CHECK(result.signAndExponent == 0xffff && result.significand == 0xc000000000000000,
                   "asin %s: %s, not the default NaN", proof::Describe(x).c_str(), proof::Describe(result).c_str());
        return 0;
    }
    const calc::detail::ExtendedBits reference = proof::ReferenceArcSin(x);
    FUZZ_CHECK(proof::SameBits(result, reference), "asin %s: %s, MPFR %s", proof::Describe(x).c_str(),
               proof::Describe(result).c_str(), proof::Describe(reference).c_str());
    return 0;
}
