// SPDX-License-Identifier: MIT
// UTF-8 to UTF-16 and back: every character survives both ways, and what is
// not valid in the source becomes U+FFFD, never a lost or a wrong character.
#include "text/Utf16_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace gbt4334::text {
namespace {

TEST(Utf16, EveryCharacterSurvivesBothWays) {
    struct Case {
        const char* why;
        std::string utf8;
        std::wstring utf16;
    };
    const Case cases[] = {
        {"nothing", "", L""},
        {"ASCII", "rows.csv", L"rows.csv"},
        {"Chinese", "\xE6\x99\xB6\xE9\x97\xB4\xE8\x85\x90\xE8\x9A\x80", L"\x6676\x95F4\x8150\x8680"},
        {"beyond the basic plane: a surrogate pair", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
        {"a zero inside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(WideFromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(Utf8FromWide(c.utf16), c.utf8);
    }
}

TEST(Utf16, WhatIsNotValidBecomesTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    // A lone surrogate, legal in a Windows file name, has no UTF-8.
    EXPECT_EQ(Utf8FromWide(L"a\xD800" L"b"), "a" + replacement + "b");
    EXPECT_EQ(Utf8FromWide(L"a\xDC00"), "a" + replacement);
    // A byte that begins no character, and a sequence cut short.
    EXPECT_EQ(WideFromUtf8("a\xFF" "b"), L"a\xFFFD" L"b");
    EXPECT_EQ(WideFromUtf8("a\xE6\x99"), L"a\xFFFD");
}

} // namespace
} // namespace gbt4334::text
