// SPDX-License-Identifier: MIT
// The columns of a batch: which header name feeds which field.
#pragma once

#include "cli/FreshWindow.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gbt4334::cli {

// The input column names, in the order of the field texts F1..F18.
inline constexpr std::array<std::string_view, 2 * kSpecimenFieldCount> kFieldColumns{
    "od", "wt", "length", "width", "weight1", "weight2", "weight3", "period1", "period2",
    "add_od", "add_wt", "add_length", "add_width", "add_weight1", "add_weight2", "add_weight3",
    "add_period1", "add_period2",
};
inline constexpr std::string_view kIdColumn = "id";

// The output columns, in order: the id (when the input has one), the rate
// field (and with the sensitized columns its rate field and the ratio), the
// status and the message; with --details then the stored values, three of
// each specimen, named as the single run's --details names them.
inline constexpr std::array<std::string_view, 3> kResultColumns{"rate", "add_rate", "ratio"};
inline constexpr std::array<std::string_view, 2> kStatusColumns{"status", "message"};
inline constexpr std::array<std::string_view, 6> kDetailColumns{"area",     "rate1",     "rate2",
                                                                "add_area", "add_rate1", "add_rate2"};

// The line that follows every header error: which columns a header names.
std::string HeaderHint();

// Where each field text of a row comes from.
struct Columns {
    std::size_t count = 0;                // the number of columns the header names
    std::optional<std::size_t> id;        // the id column, if there is one
    std::vector<std::size_t> fieldColumn; // for F1..F9 or F1..F18, the column that holds it
};

struct HeaderError {
    std::string message;
};

// Reads the header row. Names match in any case and with blanks around them;
// an unknown, duplicate or missing name is an error, and so is a partial set
// of the sensitized columns. The error quotes a name with what cannot be seen
// escaped: \r, \n, \t, \xHH for other control characters and DEL, \uFEFF
// for a byte-order mark, \\ for a backslash.
std::variant<Columns, HeaderError> ReadHeader(const std::vector<std::string>& names);

} // namespace gbt4334::cli
