// SPDX-License-Identifier: MIT
// The texts the commands show, and how the error box ends an error's message.
#include "calc/messages.h"

#include "calc/errors.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The last character alone decides the ending: '.' is 0x2E itself and ')', '-', ',' and the blank
// lie below it, so those texts come back unchanged, as does the empty one, which has no last
// character to look at. A Chinese ending must count as above 0x2E; in UTF-8 its last byte is 0x80
// or more, which a comparison on signed chars would take for negative.
TEST(ErrorBoxText, AddsAFullStopAfterACharacterAbove0x2E) {
    struct Case {
        std::string_view message;
        std::string_view shown;
    };
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'1,5' is not a valid floating point value", "'1,5' is not a valid floating point value."},
        {"ends in a full stop.", "ends in a full stop."},
        {"ends in a bracket (x)", "ends in a bracket (x)"},
        {"ends in a blank ", "ends in a blank "},
        {"ends in a hyphen -", "ends in a hyphen -"},
        {"ends in a comma,", "ends in a comma,"},
        {"ends in a slash /", "ends in a slash /."},     // 0x2F, the first code above 0x2E
        {"ends in a digit 1", "ends in a digit 1."},
        {"ends in a quote '", "ends in a quote '"},    // 0x27
        {"ends in Chinese 计算", "ends in Chinese 计算."},
        {"值", "值."},
        {"", ""},
        {".", "."},
        {"a", "a."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(calc::ErrorBoxText(c.message), c.shown);
    }
}

// EXPECT_STREQ compares characters, where EXPECT_EQ on two C strings would compare pointers.
TEST(Errors, CarryTheirExactMessages) {
    EXPECT_STREQ(calc::EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(calc::EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(calc::EOverflow().what(), "Floating point overflow");
    // The rejected text is quoted with its blanks, neither trimmed nor closed up.
    EXPECT_STREQ(calc::EConvertError(" 1 e5").what(), "' 1 e5' is not a valid floating point value");
    // The error carries no full stop of its own; ErrorBoxText adds it because the message ends in
    // a letter.
    EXPECT_EQ(calc::ErrorBoxText(calc::EZeroDivide().what()), "Floating point division by zero.");
}

// The wording is pinned as literals here because the session tests compare with the constant
// kWidthMessage itself and would still pass if its text changed.
TEST(Messages, AreTheCommandsTexts) {
    EXPECT_EQ(calc::kEmptyFieldMessage, "请输入数值再进行计算");
    EXPECT_EQ(calc::kWidthMessage, "此工具不适合试样宽度小于钢管内径的计算");
}

} // namespace
