// SPDX-License-Identifier: MIT
// One run of the tool's calculation: a freshly started window whose
// as-delivered fields are filled and calculated, then, given eighteen texts,
// its sensitized fields too. Stops at the first message or error, as the
// user of the window would before going on.
#pragma once

#include "calc/commands.h"
#include "calc/fields.h"

#include <span>
#include <string>
#include <string_view>

namespace gbt4334::cli {

// The field texts of one specimen, in the order they are tested and read.
inline constexpr std::size_t kSpecimenFieldCount = 9;

struct RunResult {
    enum class Kind {
        Completed, // every command ran to its end
        Message,   // a command showed a message about the input
        Error,     // a conversion or arithmetic error left a command
    };
    Kind kind = Kind::Completed;
    // The message, or the error as the error box shows it (with its full stop).
    std::string text;
};

// Runs the calculation on `fields`, which must be as a fresh window leaves
// them (every text empty). texts holds 9 or 18 field texts: F1..F9 for the
// as-delivered specimen, F10..F18 for the sensitized one. The results are
// read back from `fields`; the observer, if any, sees each value as it is
// computed.
RunResult RunFreshWindow(std::span<const std::string_view> texts, char decimalSeparator,
                         calc::FieldTable& fields, calc::CalculationObserver* observer);

} // namespace gbt4334::cli
