// SPDX-License-Identifier: MIT
// The reader against MPFR playing its steps, on texts near its limits: digit
// counts about 2^64, powers of ten about the exact +-27 and far beyond, the top
// and the bottom of the extended range, subnormal and overflowing singles.
#include "grammar.h"
#include "model.h"
#include "random_values.h"

#include "calc/reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

namespace proof {
namespace {

// Writes 0.digits * 10^exponent in layouts the grammar allows.
// GCC 12 at -O3 warns falsely about a literal put before a temporary string
// (-Wrestrict inside std::string's operator+, GCC bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::vector<std::string> Layouts(const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    std::vector<std::string> texts;
    // d.ddd E(e-1)
    texts.push_back(digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + "E" +
                    std::to_string(exponent - 1));
    // ddd e(e-count), with a plus sign where the exponent is positive
    const int scale = exponent - count;
    texts.push_back(digits + "e" + (scale >= 0 ? "+" : "") + std::to_string(scale));
    // .ddd e(e), leading zeros, blanks around
    texts.push_back("  000." + digits + "e" + std::to_string(exponent) + " ");
    // plain decimals, when not too long
    if (exponent >= count && exponent - count <= 60) {
        texts.push_back(digits + std::string(static_cast<std::size_t>(exponent - count), '0') + ".");
    } else if (exponent > 0 && exponent < count) {
        texts.push_back(digits.substr(0, static_cast<std::size_t>(exponent)) + "." +
                        digits.substr(static_cast<std::size_t>(exponent)));
    } else if (exponent <= 0 && exponent >= -60) {
        texts.push_back("-0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits);
    }
    return texts;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The decimal digits one unit up or down in the last place.
std::string Neighbour(std::string digits, int direction) {
    std::size_t i = digits.size();
    if (direction > 0) {
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) return "1" + digits;
        ++digits[i - 1];
    } else {
        while (i > 0 && digits[i - 1] == '0') digits[--i] = '9';
        if (i == 0) return digits;
        --digits[i - 1];
        if (digits[0] == '0' && digits.size() > 1) digits.erase(0, 1);
    }
    return digits;
}

void ExpectReaderAgrees(const std::string& text, char separator, int& failures) {
    std::string local = text;
    for (char& c : local) {
        if (c == '.') c = separator;
    }
    const auto core = CoreOutcome([&] { return calc::StrToFloat(local, separator); });
    const auto model = ModelStrToFloat(local, separator);
    const auto narrowCore = CoreOutcome([&] { return calc::FieldValue(local, separator); });
    const auto narrowModel = ModelFieldValue(local, separator);
    if (core == model && narrowCore == narrowModel) return;
    ++failures;
    ADD_FAILURE() << "'" << local << "' with separator '" << separator << "': StrToFloat core "
                  << FaultName(core.fault) << " " << Hex(core.value) << ", model " << FaultName(model.fault) << " "
                  << Hex(model.value) << "; FieldValue core " << FaultName(narrowCore.fault) << " "
                  << Hex(narrowCore.value) << ", model " << FaultName(narrowModel.fault) << " "
                  << Hex(narrowModel.value);
}

// Every boundary the reader and the narrowing have, written with 1 to 40
// significant digits, and one unit up and down in the last digit.
TEST(ReaderAgainstMpfr, TextsAroundEveryLimit) {
    const std::vector<std::pair<const char*, long double>> limits{
        {"largest extended", LDBL_MAX},
        {"smallest normal extended", LDBL_MIN},
        {"smallest subnormal extended", LDBL_TRUE_MIN},
        {"twice the smallest subnormal", 2 * LDBL_TRUE_MIN},
        {"2^64", 0x1p64L},
        {"2^64 - 1", 0x1p64L - 1},
        {"2^63", 0x1p63L},
        {"10^27", 1e27L},
        {"10^28", 1e28L},
        {"10^-27", 1e-27L},
        {"largest single", FLT_MAX},
        {"2^128 - 2^103, where singles overflow", 0x1.ffffffp127L},
        {"smallest normal single", FLT_MIN},
        {"smallest subnormal single", 0x1p-149L},
        {"half the smallest subnormal single", 0x1p-150L},
        {"3/4 of the smallest subnormal single", 0x3p-152L},
        {"one", 1},
        {"a tenth", 0.1L},
    };
    int failures = 0;
    int texts = 0;
    for (const auto& [name, limit] : limits) {
        SCOPED_TRACE(name);
        std::vector<int> counts;
        for (int count = 1; count <= 25; ++count) counts.push_back(count);
        counts.insert(counts.end(), {30, 39, 40});
        for (const int count : counts) {
            const DecimalDigits d = RoundToDigits(limit, count);
            for (const int direction : {-1, 0, 1}) {
                std::string digits = direction == 0 ? d.digits : Neighbour(d.digits, direction);
                const int exponent = d.exponent + static_cast<int>(digits.size()) - static_cast<int>(d.digits.size());
                for (const std::string& text : Layouts(digits, exponent)) {
                    for (const char separator : {'.', ','}) {
                        ExpectReaderAgrees(text, separator, failures);
                        ++texts;
                    }
                    if (failures >= 20) return;
                }
            }
        }
    }
    std::cout << "[ proof    ] " << texts << " texts around the reader's limits\n";
}

// An exponent drawn near a limit of the reader or of the formats.
int RandomExponent(Random& random) {
    switch (random.Between(0, 5)) {
    case 0: return static_cast<int>(random.Between(-30, 30));     // the exact powers and just beyond
    case 1: return static_cast<int>(random.Between(-50, 50));     // the single range
    case 2: return static_cast<int>(random.Between(4900, 4960));  // the extended range's top
    case 3: return -static_cast<int>(random.Between(4900, 4990)); // its bottom, subnormals included
    case 4: return static_cast<int>(random.Between(-9999, 9999)); // far beyond
    default: return static_cast<int>(random.Between(-400, 400));
    }
}

// Random texts: 1 to 45 digits (mostly 17 to 22, around 2^64), the separator
// anywhere or nowhere, exponents near every limit, leading zeros, signs, and
// now and then a fault (a second sign, a blank inside, an exponent digit past
// 500).
TEST(ReaderAgainstMpfr, RandomTextsAgreeBitForBit) {
    Random random(3);
    int failures = 0;
    const int cases = Scaled(40000);
    for (int i = 0; i < cases && failures < 20; ++i) {
        const auto count = static_cast<std::size_t>(random.Chance(60) ? random.Between(17, 22) : random.Between(1, 45));
        std::string digits = random.Digits(count);
        if (random.Chance(10)) digits.insert(0, static_cast<std::size_t>(random.Between(1, 30)), '0');
        std::string text = random.Chance(20) ? "-" : (random.Chance(10) ? "+" : "");
        if (random.Chance(80)) {
            const auto point = static_cast<std::size_t>(random.Between(0, static_cast<std::int64_t>(digits.size())));
            text += digits.substr(0, point) + "." + digits.substr(point);
        } else {
            text += digits;
        }
        if (random.Chance(85)) {
            const int exponent = RandomExponent(random);
            text += random.Chance(50) ? "e" : "E";
            text += exponent < 0 ? "-" : (random.Chance(30) ? "+" : "");
            if (random.Chance(10)) text += "00";
            text += std::to_string(exponent < 0 ? -exponent : exponent);
        }
        // Characters inserted, not literals: GCC 12 at -O3 warns falsely about
        // inserting a literal (-Wrestrict, GCC bug 105329).
        if (random.Chance(3)) text.insert(static_cast<std::size_t>(random.Between(0, static_cast<std::int64_t>(text.size()))), 1, random.Chance(50) ? ' ' : '-');
        if (random.Chance(10)) {
            text.insert(0, 3, ' ');
            text += "  ";
        }
        ExpectReaderAgrees(text, random.Chance(25) ? ',' : '.', failures);
    }
}

// Where the integer of the digits stays below 2^64 and the power of ten lies
// within -27 .. 27, the reader is correctly rounded.
TEST(ReaderAgainstMpfr, CorrectlyRoundedWhereThePowersAreExact) {
    Random random(5);
    int failures = 0;
    const int cases = Scaled(40000);
    for (int i = 0; i < cases && failures < 20; ++i) {
        std::string digits = random.Digits(static_cast<std::size_t>(random.Between(1, 20)));
        if (digits.size() == 20 && digits > "18446744073709551615") {
            digits.replace(0, 2, {'1', static_cast<char>('0' + random.Between(0, 7))}); // below 1.8e19
        }
        const int scale = static_cast<int>(random.Between(-27, 27));
        const auto fractionDigits = static_cast<int>(random.Between(0, static_cast<std::int64_t>(digits.size())));
        // digits with a separator before the last fractionDigits, and an
        // exponent making up the rest of the scale
        std::string text = digits;
        text.insert(digits.size() - static_cast<std::size_t>(fractionDigits), 1, '.'); // GCC bug 105329, as above
        text += 'e';
        text += std::to_string(scale + fractionDigits);
        const auto core = CoreOutcome([&] { return calc::StrToFloat(text, '.'); });
        const long double nearest = NearestExtended(digits + "e" + std::to_string(scale));
        if (core.fault == Fault::None && core.value == nearest) continue;
        ++failures;
        ADD_FAILURE() << "'" << text << "': core " << FaultName(core.fault) << " " << Hex(core.value)
                      << ", correctly rounded " << Hex(nearest);
    }
}

} // namespace
} // namespace proof
