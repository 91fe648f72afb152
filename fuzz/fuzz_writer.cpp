// SPDX-License-Identifier: MIT
// The result writer on any finite extended value: FloatToStr never fails and
// writes the value's exact 18-digit rounding cut to 15 digits; RateText fails
// only with EInvalidOp, exactly where the hundredfold leaves the 64-bit
// integers; and every text reads back.
//
// What reading back must give. D(x) is x rounded as the writer rounds: to 18
// significant digits (ties to even), then to 15 (a 16th digit of 5 or more
// raises the 15th). Values below the smallest normal extended value write "0".
// - FloatToStr(x) reads back as the extended value nearest to D(x) whenever the
//   text's power of ten (its exponent less its fraction digits) lies within
//   -27 .. 27, where the reader is correctly rounded; elsewhere less than two
//   units in the last place from D(x) (three below 10^-4932, scaled twice).
// - RateText(x) reads back as k / 100 rounded to the extended format, k being
//   Round(x * 100), whenever |k| < 10^15 (k / 100 has at most 15 digits); from
//   there on as the extended value nearest to D(k / 100). Its power of ten is
//   always within -27 .. 27.
//
// Input: ten bytes of an x87 extended value (little-endian significand, then
// sign and exponent), then optionally the decimal separator, then a byte whose
// low bit narrows the value to single precision first (the stored rates).
#include "fuzz_check.h"

#include "grammar.h"
#include "model.h"

#include "calc/reader.h"
#include "calc/writer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The input's value, with the significand's integer bit made to agree with
// the exponent (the x87 has no other finite encodings); nothing for infinities
// and NaNs.
bool ValueOf(const std::uint8_t* data, std::size_t size, long double& value) {
    std::uint8_t bytes[10] = {};
    std::memcpy(bytes, data, size < 10 ? size : 10);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    const unsigned exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    if (exponent == 0x7FFF) return false;
    if (exponent == 0) {
        significand &= ~(1ULL << 63); // subnormal or zero
    } else {
        significand |= 1ULL << 63;
    }
    std::memcpy(bytes, &significand, 8);
    value = 0;
    std::memcpy(&value, bytes, 10);
    return std::isfinite(value);
}

// The text's power of ten: its exponent less the number of its fraction digits.
long long PowerOfTen(const std::string& text, char separator) {
    const auto parts = proof::RecogniseNumber(text, separator);
    bool allTaken = false;
    long long power = proof::TakeExponent(parts->exponentDigits, allTaken);
    if (parts->exponentNegative) power = -power;
    return power - static_cast<long long>(parts->fractionDigits.size());
}

// The exact decimal of D(x), for MPFR.
std::string Decimal(const proof::DecimalDigits& d) {
    return "0." + d.digits + "e" + std::to_string(d.exponent);
}

void CheckFloatToStr(long double x, char separator) {
    const std::string text = calc::FloatToStr(calc::FromX87(x), separator);
    const std::string model = proof::ModelFloatToStr(x, separator);
    FUZZ_CHECK(text == model, "FloatToStr(%s): core '%s', exact rounding '%s'", proof::Hex(x).c_str(), text.c_str(),
               model.c_str());

    const auto read = proof::CoreOutcome([&] { return calc::StrToFloat(text, separator); });
    FUZZ_CHECK(read.fault == proof::Fault::None, "'%s' does not read back", text.c_str());
    if (text == "0") {
        FUZZ_CHECK(read.value == 0 && !std::signbit(read.value), "'0' reads back as %s", proof::Hex(read.value).c_str());
        return;
    }
    // Appended, not a literal put before a temporary string: GCC 12 at -O3
    // warns falsely about that (-Wrestrict, GCC bug 105329).
    std::string decimal = x < 0 ? "-" : "";
    decimal += Decimal(proof::WriterDigits(x));
    const long long power = PowerOfTen(text, separator);
    if (power >= -27 && power <= 27) {
        FUZZ_CHECK(read.value == proof::NearestExtended(decimal), "'%s' reads back as %s, not as the nearest to %s",
                   text.c_str(), proof::Hex(read.value).c_str(), decimal.c_str());
    } else {
        // Scaled by a rounded power of ten, each of the one or two scalings
        // (two below 10^-4932) and the power itself add half a unit at most.
        const long double bound = power >= -4932 ? 2 : 3;
        const long double ulps = proof::UlpsFromDecimal(read.value, decimal);
        FUZZ_CHECK(std::fabs(ulps) < bound, "'%s' reads back as %s, %Lg units from %s", text.c_str(),
                   proof::Hex(read.value).c_str(), ulps, decimal.c_str());
    }
}

void CheckRateText(long double x, char separator) {
    const auto text = proof::CoreOutcome([&] { return calc::RateText(calc::FromX87(x), separator); });
    const auto k = proof::ModelRoundHundredfold(x);
    if (k.fault != proof::Fault::None) {
        FUZZ_CHECK(text.fault == proof::Fault::InvalidOp, "RateText(%s): %s where Round leaves int64",
                   proof::Hex(x).c_str(), proof::FaultName(text.fault));
        return;
    }
    FUZZ_CHECK(text.fault == proof::Fault::None, "RateText(%s) raised %s", proof::Hex(x).c_str(),
               proof::FaultName(text.fault));
    const auto model = proof::ModelRateText(x, separator);
    FUZZ_CHECK(text.value == model.value, "RateText(%s): core '%s', model '%s'", proof::Hex(x).c_str(),
               text.value.c_str(), model.value.c_str());

    const auto read = proof::CoreOutcome([&] { return calc::StrToFloat(text.value, separator); });
    FUZZ_CHECK(read.fault == proof::Fault::None, "'%s' does not read back", text.value.c_str());
    const long long power = PowerOfTen(text.value, separator);
    FUZZ_CHECK(power >= -27 && power <= 27, "'%s': power of ten %lld", text.value.c_str(), power);
    const long double hundredths = proof::Div(static_cast<long double>(k.value), 100);
    if (k.value > -1000000000000000 && k.value < 1000000000000000) {
        FUZZ_CHECK(read.value == hundredths, "RateText(%s) = '%s' reads back as %s, not Round(x * 100) / 100 = %s",
                   proof::Hex(x).c_str(), text.value.c_str(), proof::Hex(read.value).c_str(),
                   proof::Hex(hundredths).c_str());
    } else {
        std::string decimal = k.value < 0 ? "-" : ""; // appended: GCC bug 105329, as above
        decimal += Decimal(proof::WriterDigits(hundredths));
        FUZZ_CHECK(read.value == proof::NearestExtended(decimal), "'%s' reads back as %s, not as the nearest to %s",
                   text.value.c_str(), proof::Hex(read.value).c_str(), decimal.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    long double x;
    if (!ValueOf(data, size, x)) return 0;
    char separator = size > 10 ? static_cast<char>(data[10]) : '.';
    if (!proof::SeparatorIsUnambiguous(separator)) separator = '.'; // else no text would read back
    if (size > 11 && (data[11] & 1) != 0) {
        if (!(std::fabs(x) <= 0x1.fffffep127L)) return 0; // beyond the single range
        x = static_cast<long double>(static_cast<float>(x));
    }
    CheckFloatToStr(x, separator);
    CheckRateText(x, separator);
    return 0;
}
