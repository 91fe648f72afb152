// SPDX-License-Identifier: MIT
// The examples written in the core's header comments are true.
#include "calc/arithmetic.h"
#include "calc/fields.h"
#include "calc/messages.h"
#include "calc/reader.h"
#include "calc/writer.h"

#include "raised.h"

#include "extended_literal.h"
#include "extended_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

using calc_test::operator""_x;

using calc::Extended;
using calc_test::Raised;
using calc_test::RaisedBy;

// Covers the path from rounding to text: ties in Round, the choice of fixed or scientific
// notation, and the two decimals of a rate.
TEST(HeaderExamples, Writer) {
    // Round: 12.5 -> 12, 13.5 -> 14, -12.5 -> -12, 0.5 -> 0.
    const struct {
        Extended value;
        // All four values are exact ties and go to the even neighbour. The minus is applied to the
        // finished literal, not parsed with it.
        std::int64_t rounded;
    } rounds[] = {{12.5_x, 12}, {13.5_x, 14}, {-12.5_x, -12}, {0.5_x, 0}};
    for (const auto& r : rounds) EXPECT_EQ(calc::Round(r.value), r.rounded) << r.value;

    // FloatToStr: 0.0001, 123456789012345 fixed; 1E-5, 1.5E16 scientific; zero and
    // values below the normal extended range "0".
    const struct {
        Extended value;
        // The last value is not zero, but 2^-16400 lies below 2^-16382, the smallest normal
        // extended value.
        std::string_view text;
    } texts[] = {{0.0001_x, "0.0001"}, {123456789012345.0_x, "123456789012345"}, {0.00001_x, "1E-5"},
                 {1.5e16_x, "1.5E16"}, {0.0_x, "0"}, {0x1p-16400_x, "0"}};
    for (const auto& t : texts) EXPECT_EQ(calc::FloatToStr(t.value, '.'), t.text);

    // RateText: 0.456 -> "0.46", 0.125 -> "0.12", 0.375 -> "0.38", -0.004 -> "0", 2 -> "2".
    const struct {
        float value;
        // 0.125 and 0.375 are exact in binary, so their hundredfolds 12.5 and 37.5 are true ties,
        // going to 12 and 38. A negative rate that rounds to zero loses its sign.
        std::string_view text;
    } rates[] = {{0.456f, "0.46"}, {0.125f, "0.12"}, {0.375f, "0.38"}, {-0.004f, "0"}, {2.0f, "2"}};
    for (const auto& r : rates) EXPECT_EQ(calc::RateText(r.value, '.'), r.text);

    // ExactDecimal: 794.7183837890625, 80, -0.5.
    EXPECT_EQ(calc::ExactDecimal(794.7183837890625f), "794.7183837890625");
    EXPECT_EQ(calc::ExactDecimal(80.0f), "80");
    EXPECT_EQ(calc::ExactDecimal(-0.5f), "-0.5");
}

TEST(HeaderExamples, Reader) {
    // The grammar: "5.", ".5", "." (zero), "-." (negative zero), "1e" and "1e+" are
    // numbers; "", "+", "E5", "1 e5", "--1", "1,5" (with "."), "0x10" and "1e5000" not.
    const struct {
        std::string_view text;
        // The exponent's digits may be missing, as in "1e", which reads as 1.
        Extended value;
    } numbers[] = {{"5.", 5}, {".5", 0.5_x}, {".", 0}, {"-.", -0.0_x}, {"1e", 1}, {"1e+", 1}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.text);
        const Extended value = calc::StrToFloat(n.text, '.');
        EXPECT_EQ(value, n.value);
        // Checked apart from the value because zeros of either sign normally compare equal; this
        // is what tells "-." from ".".
        EXPECT_EQ(value.Negative(), n.value.Negative());
    }
    // An accepted text would give Nothing here and fail with the text named.
    for (const std::string_view text : {"", "+", "E5", "1 e5", "--1", "1,5", "0x10", "1e5000"}) {
        EXPECT_EQ(RaisedBy([&] { calc::StrToFloat(text, '.'); }), Raised::ConvertError) << text;
    }

    // EOverflow from 2^128 - 2^103 on; below the normal single range, subnormal or zero.
    EXPECT_EQ(RaisedBy([] { calc::FieldValue("340282356779733661637539395458142568448", '.'); }), Raised::Overflow);
    // The limit is halfway between the largest single, 2^128 - 2^104, and 2^128; the tie rounds
    // up, out of range, with either sign.
    EXPECT_EQ(RaisedBy([] { calc::FieldValue("-340282356779733661637539395458142568448", '.'); }), Raised::Overflow);
    // Below the smallest normal single, about 1.18E-38, but above the smallest subnormal, about
    // 1.4E-45.
    const float subnormal = calc::FieldValue("1e-40", '.');
    EXPECT_EQ(std::fpclassify(subnormal), FP_SUBNORMAL);
    // Less than half the smallest subnormal, so it becomes zero without raising anything.
    EXPECT_EQ(calc::FieldValue("1e-46", '.'), 0.0f);
}

// A zero divisor raises one of two errors, depending on whether the dividend is zero as well.
TEST(HeaderExamples, Arithmetic) {
    EXPECT_EQ(RaisedBy([] { calc::Divide(1.0_x, 0.0_x); }), Raised::ZeroDivide);
    EXPECT_EQ(RaisedBy([] { calc::Divide(0.0_x, 0.0_x); }), Raised::InvalidOp);
    // Negative zero is not a negative operand: the root keeps the sign and raises nothing.
    EXPECT_TRUE(calc::Sqrt(-0.0_x).Negative());
    EXPECT_EQ(RaisedBy([] { calc::Sqrt(-2.0_x); }), Raised::InvalidOp);
    EXPECT_EQ(RaisedBy([] { calc::ArcSin(1.5_x); }), Raised::InvalidOp);
    // Written in hexadecimal because the value has 25 significant bits and is therefore exact; it
    // is the same limit as for FieldValue.
    EXPECT_EQ(RaisedBy([] { calc::NarrowToSingle(0x1.ffffffp+127_x); }), Raised::Overflow); // 2^128 - 2^103
}

TEST(HeaderExamples, Messages) {
    // A letter, a digit or a Chinese character gets the full stop; ".", ")", "-" or a blank not.
    EXPECT_EQ(calc::ErrorBoxText("x"), "x.");
    EXPECT_EQ(calc::ErrorBoxText("9"), "9.");
    // In UTF-8 the final byte of this character is no ASCII letter, yet the stop must be added.
    EXPECT_EQ(calc::ErrorBoxText("数"), "数.");
    EXPECT_EQ(calc::ErrorBoxText("x."), "x.");
    // The last character decides, not the letter before it.
    EXPECT_EQ(calc::ErrorBoxText("(x)"), "(x)");
    EXPECT_EQ(calc::ErrorBoxText("x-"), "x-");
    EXPECT_EQ(calc::ErrorBoxText("x "), "x ");
}

TEST(HeaderExamples, Fields) {
    EXPECT_EQ(calc::FieldName(calc::Field::EditOD), "EditOD");
    // The unusual capital D belongs to the name, and FieldByName finds the field only under this
    // spelling.
    EXPECT_EQ(calc::FieldName(calc::Field::EditADdWT), "EditADdWT");
    EXPECT_EQ(calc::FieldName(calc::Field::LabelRateBi), "LabelRateBi");
    // A freshly started window: every text empty.
    const calc::FieldTexts fresh;
    // Runs to kFieldCount and so includes the ratio label, not just the edit fields.
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        EXPECT_EQ(fresh.Text(static_cast<calc::Field>(i)), "") << i;
    }
}

} // namespace
