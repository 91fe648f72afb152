// SPDX-License-Identifier: MIT
// The error box's text, shortened in the middle when it is too long for a box,
// as the window on Linux shortens it.
#include "win/Boxes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Distinct characters at each end, so that a wrong cut shows.
std::wstring TextOfLength(std::size_t length) {
    std::wstring text(length, L'x');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<wchar_t>(L'a' + i % 26);
    return text;
}

TEST(ErrorBoxText, AThousandUnitsStayWhole) {
    for (const std::size_t length : {0u, 1u, 999u, 1000u}) {
        SCOPED_TRACE(length);
        const std::wstring text = TextOfLength(length);
        EXPECT_EQ(gbt4334::win::ShortenedInTheMiddle(text), text);
    }
}

TEST(ErrorBoxText, ALongerTextKeepsItsFirst500AndLast499) {
    for (const std::size_t length : {1001u, 1002u, 1000000u}) {
        SCOPED_TRACE(length);
        const std::wstring text = TextOfLength(length);
        const std::wstring shown = gbt4334::win::ShortenedInTheMiddle(text);
        EXPECT_EQ(shown, text.substr(0, 500) + L"\u2026" + text.substr(length - 499));
        EXPECT_EQ(shown.size(), 1000u);
    }
}

} // namespace
