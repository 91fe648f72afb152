// SPDX-License-Identifier: MIT
#include "grammar.h"

#include <array>
#include <cstdio>
#include <memory>
#include <regex>

namespace proof {

bool SeparatorIsUnambiguous(char separator) {
    const std::string_view taken = "0123456789+-Ee ";
    return taken.find(separator) == std::string_view::npos;
}

int TakeExponent(const std::string& digits, bool& allTaken) {
    int value = 0;
    std::size_t taken = 0;
    while (taken < digits.size() && value < 500) {
        value = value * 10 + (digits[taken] - '0');
        ++taken;
    }
    allTaken = taken == digits.size();
    return value;
}

namespace {

// The shape of a number with the given separator: blanks, sign, integer
// digits, separator and fraction digits, exponent mark, its sign and digits,
// blanks. Only the space is a blank.
const std::regex& Shape(char separator) {
    static std::array<std::unique_ptr<std::regex>, 256> shapes;
    auto& shape = shapes[static_cast<unsigned char>(separator)];
    if (!shape) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(separator));
        const std::string pattern = std::string("^ *([+-]?)([0-9]*)(") + escaped +
                                    "([0-9]*))?(?:[Ee]([+-]?)([0-9]*))? *$";
        // The polynomial (breadth-first) matcher of libstdc++: the default one
        // recurses once per character and overflows the stack on long texts.
        shape = std::make_unique<std::regex>(pattern, std::regex::ECMAScript | std::regex_constants::__polynomial);
    }
    return *shape;
}

} // namespace

std::optional<NumberParts> RecogniseNumber(std::string_view text, char separator) {
    const std::regex& shape = Shape(separator);

    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, shape)) return std::nullopt;

    NumberParts parts;
    parts.negative = match[1] == "-";
    parts.integerDigits = match[2];
    parts.separator = match[3].matched;
    parts.fractionDigits = match[4];
    parts.exponentNegative = match[5] == "-";
    parts.exponentDigits = match[6];

    // The mantissa takes at least one character: a digit or the separator.
    if (parts.integerDigits.empty() && !parts.separator) return std::nullopt;
    // A digit left over once the exponent has reached 500 is not a number.
    bool allTaken = false;
    TakeExponent(parts.exponentDigits, allTaken);
    if (!allTaken) return std::nullopt;
    return parts;
}

} // namespace proof
