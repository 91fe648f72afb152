// SPDX-License-Identifier: MIT
// The command line: which mode, with which settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gbt4334::cli {

struct Options {
    enum class Mode { Single, Batch, Help, Version };
    Mode mode = Mode::Single;
    bool details = false;                 // the stored values too (a batch: as more columns)
    std::optional<char> decimalSeparator; // none: the user's locale decides
    char delimiter = ',';
    std::vector<std::string_view> fields; // single run: the 9 or 18 field texts
    std::string_view file = "-";          // batch: the CSV file, "-" for standard input
};

struct UsageError {
    std::string message; // one line, without the program's name
};

// Options are recognised anywhere before "--". An argument that starts with
// "--" and a letter is an option, known or not; every other argument ("-1",
// "", "--5", " 12.5 ") is a field text or, in a batch, the file's name.
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string_view>& arguments);

// The short usage text shown after a usage error, and the full help text.
std::string_view UsageText();
std::string_view HelpText();

} // namespace gbt4334::cli
