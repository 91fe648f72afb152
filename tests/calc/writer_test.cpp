// SPDX-License-Identifier: MIT
// Writing numbers: rounding to an integer, the 15-digit general format, the
// result text of a rate, and the exact decimal expansion of a float.
#include "calc/writer.h"

#include "raised.h"

#include "extended_literal.h"
#include "extended_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace {

using calc_test::operator""_x;

using calc::Extended;
using calc::FloatToStr;
using calc::RateText;
using calc::Round;
using calc_test::Raised;
using calc_test::RaisedBy;

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// The pair next to 0.5 rules out adding a half and truncating: 0.5 - 2^-65 plus 0.5 is itself a
// tie in 64 significant bits, rounds to 1 and would give 1 instead of 0. The cases near 2^62 and
// 2^63 check ties where the fraction has only one bit left.
TEST(Round, GoesToTheNearestIntegerTiesToEven) {
    struct Case {
        Extended value;
        std::int64_t expected;
    };
    const Case cases[] = {
        {12.5_x, 12},
        {13.5_x, 14},
        {-12.5_x, -12},
        {0.5_x, 0},
        {-0.5_x, 0},
        {1.5_x, 2},
        {2.5_x, 2},
        {-1.5_x, -2},
        {-2.5_x, -2},
        {0.0_x, 0},
        {-0.0_x, 0},
        {0x1.fffffffffffffffep-2_x, 0},      // the largest extended value below 0.5
        {0x1.0000000000000002p-1_x, 1},      // the smallest above 0.5
        {-0x1.0000000000000002p-1_x, -1},
        {1000000000000000000.5_x, 1000000000000000000},
        {1000000000000000001.5_x, 1000000000000000002},
        {0x1p62_x + 0.5_x, 4611686018427387904},
        {0x1p62_x + 1.5_x, 4611686018427387906},
        {0x1.fffffffffffffffcp+62_x, kInt64Max},            // 2^63 - 1
        {0x1.fffffffffffffffap+62_x, kInt64Max - 1},        // 2^63 - 1.5, a tie
        {-0x1p63_x, kInt64Min},                             // -2^63
        {-0x1.fffffffffffffffep+62_x, kInt64Min},           // -2^63 + 0.5, a tie towards -2^63
    };
    for (const Case& c : cases) {
        // Hexadecimal output tells neighbouring values apart, which a short decimal print would
        // not.
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        EXPECT_EQ(Round(c.value), c.expected);
    }
}

// The limits are not symmetric. 2^63 - 0.5 has to fail because its even neighbour 2^63 does not
// fit, while its mirror image -2^63 + 0.5 succeeds in the test above because -2^63 does.
TEST(Round, FailsBeyondTheSigned64BitRange) {
    const Extended cases[] = {
        0x1p63_x,                     // 2^63
        0x1.fffffffffffffffep+62_x,   // 2^63 - 0.5: its tie goes to the even 2^63
        -0x1.0000000000000002p+63_x,  // -2^63 - 1, the next value below -2^63
        1e19_x,
        -1e19_x,
        1e30_x,
        Extended::Largest(),
        -Extended::Largest(),
    };
    for (Extended value : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        EXPECT_EQ(RaisedBy([&] { Round(value); }), Raised::InvalidOp);
    }
}

// One row for both FloatToStr and RateText. A float literal in the table is first rounded to float
// and then widened, so 0.456f and 0.456_x are different inputs.
struct TextCase {
    Extended value;
    char separator;
    std::string_view expected;
};

// Covers the switch between notations at both ends: 0.0001 is still fixed and 0.00001 becomes
// 1E-5, fifteen integer digits are fixed and 1e15 becomes 1E15. The two-step rounding shows in
// 1.0000000000000049999: 18 digits end in 500, so the 16th digit is 5 and the 15th goes up, where
// rounding once to 15 digits would give 1.
TEST(FloatToStr, WritesFifteenSignificantDigits) {
    const TextCase cases[] = {
        {0.46_x, '.', "0.46"},
        {2.0_x, '.', "2"},
        {-1.23_x, '.', "-1.23"},
        {0.0001_x, '.', "0.0001"},
        {0.00001_x, '.', "1E-5"},
        {123456789012345.0_x, '.', "123456789012345"},
        {12345678901234.56_x, '.', "12345678901234.6"},
        {1e15_x, '.', "1E15"},
        {999999999999999.99_x, '.', "1E15"},
        {1.5e16_x, '.', "1.5E16"},
        {-1.5e16_x, '.', "-1.5E16"},
        {12.5_x, '.', "12.5"},
        {0.001_x, '.', "0.001"},
        {0.000123_x, '.', "0.000123"},
        {100000000000000.0_x, '.', "100000000000000"},      // E = 15, still fixed
        {999999999999999.4_x, '.', "999999999999999"},
        {123456789012345678.0_x, '.', "1.23456789012346E17"},
        {1.5e-10_x, '.', "1.5E-10"},
        {1e100_x, '.', "1E100"},
        {9.999999999999995_x, '.', "10"},                   // the carry runs out of the first digit
        {0.9999999999999999_x, '.', "1"},
        // The digits are first taken to 18 places (…500) and only then cut to 15.
        {1.0000000000000049999_x, '.', "1.00000000000001"},
        {static_cast<Extended>(FLT_MAX), '.', "3.40282346638529E38"},
        {Extended::Largest(), '.', "1.18973149535723E4932"},
        {Extended::SmallestNormal(), '.', "3.36210314311209E-4932"},
        {0.0_x, '.', "0"},
        {-0.0_x, '.', "0"},
        {Extended::SmallestSubnormal(), '.', "0"},                          // below the normal range
        {-0x1p-16390_x, '.', "0"},
        {0.46_x, ',', "0,46"},
        {1.5e16_x, ',', "1,5E16"},
        {0.00001_x, ',', "1E-5"},
        {2.0_x, ',', "2"},
        {-1.23_x, '?', "-1?23"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value << " separator '" << c.separator << "'");
        EXPECT_EQ(FloatToStr(c.value, c.separator), c.expected);
    }
}

// Against the C library's printf of the x87 long double: where it is one.
#if defined(GBT4334_HAS_X87_LONG_DOUBLE)

// The significant digits and decimal exponent E (|x| = 0.d1d2... × 10^E)
// that a FloatToStr text shows, whatever its notation.
struct Shown {
    // Significant digits without sign, point or leading zeros; trailing zeros are dropped too, so
    // that both sides of a comparison have one form.
    std::string digits;
    // Counts from a point before the first digit: 12.5 is 0.125 × 10^2, so digits "125" and
    // exponent 2.
    int exponent = 0;
    bool operator==(const Shown&) const = default;
};

// Brings the three notations to one form: "1.5E16" gives 15 and 17, "0.00123" gives 123 and -2,
// "12.5" gives 125 and 2. The sign is dropped, so a comparison through this function says nothing
// about it.
Shown ShownBy(std::string text) {
    if (!text.empty() && text[0] == '-') text.erase(0, 1);
    Shown shown;
    const std::size_t mark = text.find('E');
    if (mark != std::string::npos) {
        // The text has one digit before the point and Shown has none, hence one more in the
        // exponent.
        shown.exponent = std::stoi(text.substr(mark + 1)) + 1;
        text.resize(mark);
        std::erase(text, '.');
        shown.digits = text;
    } else if (text.rfind("0.", 0) == 0) {
        // The search starts after "0.", so first - 2 is the number of zeros between the point and
        // the first significant digit. A plain "0" has no point and goes to the last branch, so a
        // nonzero digit is there to be found.
        const std::size_t first = text.find_first_not_of('0', 2);
        shown.exponent = -static_cast<int>(first - 2);
        shown.digits = text.substr(first);
    } else {
        // Without a point, find returns npos, the largest size_t, and min picks the text's length:
        // "100" gives exponent 3, and its zeros are trimmed below.
        shown.exponent = static_cast<int>(std::min(text.find('.'), text.size()));
        std::erase(text, '.');
        shown.digits = text;
    }
    while (shown.digits.size() > 1 && shown.digits.back() == '0') shown.digits.pop_back();
    return shown;
}

// Lets a failed ASSERT_EQ print both sides in readable form; it is found through the namespace it
// shares with Shown.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "0." << shown.digits << " x 10^" << shown.exponent;
}

// The reference: the C library's 18 correctly rounded digits (exact in
// glibc), then the cut to 15: a 16th digit of 5 or more raises the 15th.
Shown Reference(Extended x) {
    char buffer[64];
    // One digit before the point and 17 after it make 18. Taking Abs first keeps a minus sign out
    // of buffer[0], which the next lines rely on for their fixed positions.
    std::snprintf(buffer, sizeof buffer, "%.17Le", calc::ToX87(Abs(x))); // d.ddddddddddddddddde±n
    std::string digits(1, buffer[0]);
    // Starts at index 2 to step over the decimal point.
    digits.append(buffer + 2, 17);
    // atoi reads the signed exponent after the 'e'; the added 1 moves the point in front of the
    // first digit, as Shown has it.
    int exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    // Has to be read before the resize, which discards the 16th digit.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        // The carry walks back over trailing nines, turning them to zeros, and stops at the first
        // digit that can take it.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // All fifteen digits were nines: 999999999999999 becomes 1 followed by fifteen zeros, so
        // the last zero goes to keep fifteen digits and the exponent rises by one.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

// The sign is drawn at random although both sides ignore it, which checks that a negative value
// gets the same digits as its magnitude.
TEST(FloatToStr, ShowsTheDigitsOfACorrectlyRoundedReferenceOnRandomValues) {
    std::mt19937_64 random(4334);
    // Mostly magnitudes that rates and ratios take, a few from the whole range.
    const struct {
        int cases;
        // The second range spans the normal x87 exponents. Subnormals stay out because FloatToStr
        // writes them as "0", which the reference would not match.
        int lowest, highest; // binary exponents of the magnitude
    } ranges[] = {{5000, -140, 140}, {300, -16382, 16383}};
    for (const auto& range : ranges) {
        for (int i = 0; i < range.cases; ++i) {
            // Setting the top bit gives the explicit leading 1 that a normal x87 significand
            // needs.
            const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
            // The 1 makes both ends reachable: -140 to 140 is 281 exponents.
            const auto spread = static_cast<unsigned>(range.highest - range.lowest + 1);
            const int power = range.lowest + static_cast<int>(random() % spread);
            Extended x = Extended::FromFields(false, power + Extended::kExponentBias, significand);
            if (random() % 2 != 0) x = -x;
            SCOPED_TRACE(testing::Message() << std::hexfloat << x);
            ASSERT_EQ(ShownBy(FloatToStr(x, '.')), Reference(x));
        }
    }
}

#endif

// The value is multiplied by 100, rounded with ties to even and divided again: 0.125 gives 12.5,
// then 12, then 0.12, while 0.375 gives 37.5, then 38, then 0.38. Ties are judged on the held
// value, so 0.015f falls below its tie and 0.045f above.
TEST(RateText, RoundsTheHeldValueToHundredths) {
    const TextCase cases[] = {
        {0.456f, '.', "0.46"},  // held as 0.456000000238…
        {2.0f, '.', "2"},
        {12.5f, '.', "12.5"},
        {0.004f, '.', "0"},
        {-0.004f, '.', "0"},    // never "-0"
        {-1.234f, '.', "-1.23"},
        {0.125f, '.', "0.12"},  // a tie: to the even hundredth
        {0.375f, '.', "0.38"},
        {-0.125f, '.', "-0.12"},
        {0.015f, '.', "0.01"},  // held as 0.0149999996647…
        {-0.015f, '.', "-0.01"},
        {0.045f, '.', "0.05"},  // held as 0.0450000017881…
        {0.995f, '.', "1"},
        {99.995f, '.', "100"},
        {123456.78f, '.', "123456.78"},
        {31.4578037261962890625f, '.', "31.46"},
        {125.83061981201171875f, '.', "125.83"},
        {0.0f, '.', "0"},
        {-0.0f, '.', "0"},
        {1e15f, '.', "999999986991104"},               // held as 999999986991104
        {1e16f, '.', "1.00000002725642E16"},           // held as 10000000272564224
        {9.2e16f, '.', "9.20000033665843E16"},         // its hundredfold still fits 64 bits
        {3.9999810828251516_x, '.', "4"},               // a ratio, never narrowed
        // Hundredths of 16 and 17 digits are cut to 15 like any other value.
        {12345678901234.56_x, '.', "12345678901234.6"},
        {-123456789012345.67_x, '.', "-123456789012346"},
        {999999999999999.99_x, '.', "1E15"},
        {-999999999999999.99_x, '.', "-1E15"},
        {1e15_x, '.', "1E15"},
        {0.456f, ',', "0,46"},
        {-1.234f, ',', "-1,23"},
        {12.5f, '?', "12?5"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value << " separator '" << c.separator << "'");
        EXPECT_EQ(RateText(c.value, c.separator), c.expected);
    }
}

// RateText takes its digits straight from the rounded hundredths; by its
// definition they are FloatToStr's digits of the extended quotient k / 100.
TEST(RateText, AgreesWithFloatToStrOfTheRoundedHundredths) {
    std::mt19937_64 random(4334);
    for (int i = 0; i < 200000; ++i) {
        // Drawing the length first spreads the values over 1 to 19 digits; drawing k directly from
        // the 64-bit range would make nearly all of them long.
        const int digits = 1 + static_cast<int>(random() % 19);
        std::uint64_t limit = 1;
        // The second condition stops the multiplication before it could wrap: the largest limit is
        // 10^19, which still fits 64 unsigned bits.
        for (int d = 0; d < digits && limit <= UINT64_MAX / 10; ++d) limit *= 10;
        // Capping the limit at INT64_MAX matters for 19 digits, where 10^19 would let k exceed the
        // signed range.
        auto k = static_cast<std::int64_t>(random() % std::min<std::uint64_t>(limit, INT64_MAX));
        if (random() % 2 != 0) k = -k;
        // Adds 0 to 0.00999, less than one hundredth, so that rounding has something to do in
        // either direction: k = 46 with 400 drawn gives 0.464, which goes back to 0.46.
        const Extended value = static_cast<Extended>(k) / 100 + static_cast<Extended>(random() % 1000) / 100000;
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        // Spells out the definition step by step, independently of how RateText gets its digits.
        const Extended hundredths = static_cast<Extended>(Round(value * 100)) / 100;
        ASSERT_EQ(RateText(value, '.'), FloatToStr(hundredths, '.'));
    }
}

// The limit applies to the hundredfold: 9.3e16 becomes 9.3e18, above 2^63 at about 9.22e18,
// whereas 9.2e16 in the table further up still fits.
TEST(RateText, FailsWhenTheHundredfoldIsBeyondTheSigned64BitRange) {
    const Extended cases[] = {1e17f, -1e17f, 9.3e16f, FLT_MAX, 1e30_x};
    for (Extended value : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        // Declared inside the loop, so a message from one case cannot satisfy the next.
        std::string message;
        EXPECT_EQ(RaisedBy([&] { RateText(value, '.'); }, &message), Raised::InvalidOp);
        EXPECT_EQ(message, "Invalid floating point operation");
    }
}

// A binary fraction ends after finitely many decimals, so nothing is rounded and no exponent is
// used, even at the extremes. The last case has bit pattern 1, the smallest subnormal 2^-149, and
// needs 149 decimals.
TEST(ExactDecimal, WritesEveryDigitOfTheFloat) {
    struct Case {
        float value;
        std::string_view expected;
    };
    const Case cases[] = {
        {794.7183837890625f, "794.7183837890625"},
        {31.4578037261962890625f, "31.4578037261962890625"},
        {80.0f, "80"},
        {0.0f, "0"},
        {-0.5f, "-0.5"},
        {-31.4578037261962890625f, "-31.4578037261962890625"},
        {0.1f, "0.100000001490116119384765625"},
        {0.456f, "0.4560000002384185791015625"},
        {1e16f, "10000000272564224"},
        {FLT_MAX, "340282346638528859811704183484516925440"},
        {std::bit_cast<float>(std::uint32_t{1}),
         "0.00000000000000000000000000000000000000000000140129846432481707092372958328991613128026194187651577175"
         "706828388979108268586060148663818836212158203125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        EXPECT_EQ(calc::ExactDecimal(c.value), c.expected);
    }
}

} // namespace
