// SPDX-License-Identifier: MIT
// A second recogniser of the field grammar, written apart from the core's
// reader as a plain transcription: one regular expression for the shape of a
// number, then the two rules a regular expression does not say directly (the
// mantissa is not empty; exponent digits are taken while the exponent is
// below 500). Slow, and meant to be obviously right.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace proof {

// The pieces of a text that the grammar accepts.
struct NumberParts {
    bool negative = false;
    std::string integerDigits;
    bool separator = false; // the decimal separator was present
    std::string fractionDigits;
    bool exponentNegative = false;
    std::string exponentDigits; // every digit after E and its sign
};

// The text's pieces, or nothing when the grammar does not accept it.
// `separator` must be unambiguous (see below).
std::optional<NumberParts> RecogniseNumber(std::string_view text, char separator);

// Whether a separator can be told apart from the grammar's other characters:
// a digit, a sign, E, e or the blank cannot.
bool SeparatorIsUnambiguous(char separator);

// The exponent's value as the reader takes it: digits one at a time while the
// value read so far is below 500. Sets `allTaken` to whether every digit was.
int TakeExponent(const std::string& digits, bool& allTaken);

} // namespace proof
