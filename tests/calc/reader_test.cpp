// SPDX-License-Identifier: MIT
// Reading a field's text: the grammar, the value, the narrowing to single
// precision, and the errors with their messages.
#include "calc/reader.h"

#include "raised.h"

#include "extended_literal.h"
#include "extended_print.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

using calc_test::operator""_x;

using calc::Extended;
using calc::FieldValue;
using calc::StrToFloat;
using calc_test::Raised;
using calc_test::RaisedBy;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Texts whose value the reader must give exactly: the digits read as one
// integer stay below 2^64 and the power of ten within -27 .. 27, so the
// result is the correctly rounded one, the same as the compiler's literal.
struct ValueCase {
    std::string_view text;
    char separator;
    Extended expected;
};

TEST(StrToFloat, GivesTheCorrectlyRoundedExtendedValue) {
    const ValueCase cases[] = {
        {" 12.5 ", '.', 12.5_x},
        {"+.5", '.', 0.5_x},
        {"5.", '.', 5.0_x},
        {"1e", '.', 1.0_x},
        {"1e+", '.', 1.0_x},
        {"1E+2", '.', 100.0_x},
        {"1.5e+003", '.', 1500.0_x},
        {"1.e5", '.', 100000.0_x},
        {"1e0000000000002", '.', 100.0_x}, // leading zeros keep the exponent below 500
        {"000012.500", '.', 12.5_x},
        {"  -.5  ", '.', -0.5_x},
        {"0.1", '.', 0.1_x},
        {"10.45", '.', 10.45_x},
        {"20.0876", '.', 20.0876_x},
        {"1e-2", '.', 0.01_x},
        {"3.14159265358979323", '.', 3.14159265358979323_x},
        {"18446744073709551615", '.', 18446744073709551615.0_x}, // 2^64 - 1: 64 bits, exact
        {"9007199254740993", '.', 9007199254740993.0_x},        // 2^53 + 1: needs more than double
        {"1e27", '.', 1e27_x},
        {"1e-27", '.', 1e-27_x},
        {"123456789e-27", '.', 123456789e-27_x},
        {"1,5", ',', 1.5_x},
        {"-0,25", ',', -0.25_x},
        {"1?5", '?', 1.5_x},
        {"?5", '?', 0.5_x},
        {"2~75E1", '~', 27.5_x},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "' separator '" << c.separator << "'");
        const Extended value = StrToFloat(c.text, c.separator);
        EXPECT_EQ(value, c.expected) << std::hexfloat << value << " != " << c.expected;
    }
}

TEST(StrToFloat, ZeroKeepsItsSign) {
    struct Case {
        std::string_view text;
        char separator;
        bool negative;
    };
    const Case cases[] = {
        {".", '.', false}, {"-.", '.', true}, {"+.", '.', false}, {"0", '.', false},
        {"-0", '.', true}, {"-0.000", '.', true}, {".e5", '.', false}, {"0e4999", '.', false},
        {"-0e4999", '.', true}, {"?", '?', false}, {"-,", ',', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
        const Extended value = StrToFloat(c.text, c.separator);
        EXPECT_EQ(value, 0.0_x);
        EXPECT_EQ(value.Negative(), c.negative);
    }
}

TEST(StrToFloat, ReadsTheWholeExtendedRange) {
    // Valid texts beyond the single range: the reader gives them; only the
    // narrowing of FieldValue refuses them.
    const std::string_view texts[] = {"1e39", "1e500", "1e4932", "1.18e4932", "-1e4932"};
    for (std::string_view text : texts) {
        SCOPED_TRACE(text);
        Extended value = 0;
        EXPECT_EQ(RaisedBy([&] { value = StrToFloat(text, '.'); }), Raised::Nothing);
        EXPECT_FALSE(IsInf(value) || IsNaN(value));
        EXPECT_GT(Abs(value), 1e38_x);
    }
    // Too small for the extended range: subnormal or zero, no error.
    EXPECT_EQ(StrToFloat("1e-4960", '.'), 0.0_x);
    const Extended tiny = StrToFloat("1e-4940", '.');
    EXPECT_GT(tiny, 0.0_x);
    EXPECT_LT(tiny, Extended::SmallestNormal());
}

// The single-precision value of a field, compared bit for bit.
struct FieldCase {
    std::string_view text;
    char separator;
    float expected;
};

TEST(FieldValue, NarrowsToTheNearestSingleTiesToEven) {
    const FieldCase cases[] = {
        {" 12.5 ", '.', 12.5f},
        {"+.5", '.', 0.5f},
        {"5.", '.', 5.0f},
        {".", '.', 0.0f},
        {"-.", '.', -0.0f},
        {"1e", '.', 1.0f},
        {"1E+2", '.', 100.0f},
        {"1.5e+003", '.', 1500.0f},
        {"0e4999", '.', 0.0f},
        {"10.45", '.', 10.45f},
        {"0.1", '.', 0.1f},
        {"3.4028235e38", '.', FLT_MAX},
        {"-3.4028235e38", '.', -FLT_MAX},
        // Just below the first magnitude that does not fit, 2^128 - 2^103.
        {"340282356779732452711719780828967862272", '.', FLT_MAX},
        {"1e-50", '.', 0.0f},
        {"-1e-50", '.', -0.0f},
        {"1e-500", '.', 0.0f},
        {"1e-40", '.', std::bit_cast<float>(std::uint32_t{0x116C2})}, // subnormal, about 9.99995e-41
        {"1e-45", '.', std::bit_cast<float>(std::uint32_t{1})},        // 2^-149, the smallest subnormal
        {"7.1e-46", '.', std::bit_cast<float>(std::uint32_t{1})},      // just above 2^-150
        {"7e-46", '.', 0.0f},                                          // just below 2^-150
        {"16777217", '.', 16777216.0f},                                // a tie: to the even neighbour
        {"16777219", '.', 16777220.0f},
        // Not a tie, though narrowing through double would make it one.
        {"16777217.000000001", '.', 16777218.0f},
        {"123456789012345678901234567890", '.', 123456789012345678901234567890.0f},
        {"0.1000000000000000000000000001", '.', 0.1f},
        {"1,5", ',', 1.5f},
        {"1?5", '?', 1.5f},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "' separator '" << c.separator << "'");
        EXPECT_EQ(Bits(FieldValue(c.text, c.separator)), Bits(c.expected));
    }
}

// Texts that FieldValue refuses, and what StrToFloat alone does with them.
struct RefusedCase {
    std::string_view text;
    char separator;
    Raised byFieldValue;
    const char* why;
};

TEST(FieldValue, RefusesTextsOutsideTheGrammarOrTheRange) {
    using enum Raised;
    const RefusedCase cases[] = {
        {"", '.', ConvertError, "empty"},
        {" ", '.', ConvertError, "blanks only"},
        {"   ", '.', ConvertError, "blanks only"},
        {"+", '.', ConvertError, "lone sign"},
        {"-", '.', ConvertError, "lone sign"},
        {"1,5", '.', ConvertError, "a separator other than the one in force"},
        {"1,234.5", '.', ConvertError, "thousands separator"},
        {"0x10", '.', ConvertError, "hexadecimal prefix"},
        {"1 e5", '.', ConvertError, "blank inside"},
        {"1e 5", '.', ConvertError, "blank inside"},
        {"1 5", '.', ConvertError, "blank inside"},
        {"--1", '.', ConvertError, "second sign"},
        {"+-1", '.', ConvertError, "second sign"},
        {"1e+-5", '.', ConvertError, "second exponent sign"},
        {"E5", '.', ConvertError, "begins with its exponent"},
        {"e", '.', ConvertError, "exponent alone"},
        {"\t1", '.', ConvertError, "a tab is not a blank"},
        {"1\t", '.', ConvertError, "a tab is not a blank"},
        {"\n1", '.', ConvertError, "a newline is not a blank"},
        {"1.5.", '.', ConvertError, "two separators"},
        {"1e5000", '.', ConvertError, "a digit left after the exponent reached 500"},
        {"1e-5000", '.', ConvertError, "a digit left after the exponent reached 500"},
        {"1e4999", '.', ConvertError, "beyond the extended range"},
        {"1.2e4932", '.', ConvertError, "beyond the extended range"},
        {"abc", '.', ConvertError, "letters"},
        {"1.5x", '.', ConvertError, "a letter after the number"},
        {"inf", '.', ConvertError, "no words"},
        {"nan", '.', ConvertError, "no words"},
        {std::string_view("1\0", 2), '.', ConvertError, "a NUL byte"},
        {"\xEF\xBC\x91", '.', ConvertError, "a full-width digit (UTF-8)"},
        {"\xE4\xB8\x80", '.', ConvertError, "a Chinese numeral (UTF-8)"},
        {"1.5\xE5\x8E\x98\xE7\xB1\xB3", '.', ConvertError, "a Chinese unit after the number (UTF-8)"},
        {"1.5", ',', ConvertError, "'.' while ',' is in force"},
        {"1.5", '?', ConvertError, "'.' while '?' is in force"},
        {"1?5?", '?', ConvertError, "two separators"},
        {"1e39", '.', Overflow, "a valid text beyond the single range"},
        {"1e500", '.', Overflow, "a valid text beyond the single range"},
        {"1e4932", '.', Overflow, "a valid text beyond the single range"},
        {"-1e39", '.', Overflow, "a valid text beyond the single range"},
        {"3.4028236e38", '.', Overflow, "rounds to infinity"},
        {"340282356779733661637539395458142568448", '.', Overflow, "exactly 2^128 - 2^103"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "' separator '" << c.separator << "': " << c.why);
        EXPECT_EQ(RaisedBy([&] { FieldValue(c.text, c.separator); }), c.byFieldValue);
        // The reader itself refuses only what is not a number of the extended range.
        EXPECT_EQ(RaisedBy([&] { StrToFloat(c.text, c.separator); }),
                  c.byFieldValue == Raised::Overflow ? Raised::Nothing : Raised::ConvertError);
    }
}

TEST(FieldValue, ErrorMessagesQuoteTheWholeText) {
    struct Case {
        std::string_view text;
        char separator;
        std::string_view message;
    };
    const Case cases[] = {
        {"1,5", '.', "'1,5' is not a valid floating point value"},
        {"", '.', "'' is not a valid floating point value"},
        {"   ", '.', "'   ' is not a valid floating point value"},
        {" 1 e5 ", '.', "' 1 e5 ' is not a valid floating point value"},
        {"1.5", ',', "'1.5' is not a valid floating point value"},
        {"1.5\xE5\x8E\x98\xE7\xB1\xB3", '.', "'1.5\xE5\x8E\x98\xE7\xB1\xB3' is not a valid floating point value"},
        {"1e39", '.', "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
        std::string message;
        RaisedBy([&] { FieldValue(c.text, c.separator); }, &message);
        EXPECT_EQ(message, c.message);
    }
}

#if defined(GBT4334_HAS_X87_LONG_DOUBLE)
// Random texts in the range where the reader must round correctly, against
// the C library's reader (correctly rounded in glibc). The process keeps the
// "C" locale, so its separator is '.'; ours is given as '~' to show that the
// two are independent.
TEST(StrToFloat, AgreesWithACorrectlyRoundedReaderOnRandomTexts) {
    std::mt19937_64 random(4334);
    for (int i = 0; i < 20000; ++i) {
        // Up to 19 digits, so the digits as one integer stay below 2^64.
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) mantissa += static_cast<char>('0' + random() % 10);
        const int fractionDigits = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        const int scale = static_cast<int>(random() % 55) - 27; // exponent - fraction digits
        const int exponent = scale + fractionDigits;
        const auto integerDigits = static_cast<std::size_t>(digits - fractionDigits);
        const std::string integerPart = mantissa.substr(0, integerDigits);
        const std::string fractionPart = mantissa.substr(integerDigits);

        const std::string reference = integerPart + "." + fractionPart + "e" + std::to_string(exponent);
        const std::string ours = integerPart + "~" + fractionPart + "E" + std::to_string(exponent);
        const Extended expected = calc::FromX87(std::strtold(reference.c_str(), nullptr));
        SCOPED_TRACE(ours);
        const Extended value = StrToFloat(ours, '~');
        ASSERT_EQ(value, expected) << std::hexfloat << value << " != " << expected;
    }
}
#endif

} // namespace
