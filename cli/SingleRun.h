// SPDX-License-Identifier: MIT
// A single run from the command line: the results on standard output, a
// message or error on standard error.
#pragma once

#include "cli/Output.h"

#include <span>
#include <string_view>

namespace gbt4334::cli {

// The keys of --details for the texts shown; the stored values are named as
// the batch names their columns (kDetailColumns), and so is the ratio.
inline constexpr std::string_view kTextKey = "text";
inline constexpr std::string_view kAddTextKey = "add_text";

// Prints each result line as soon as it is known and returns the exit status.
int RunSingle(std::span<const std::string_view> fields, char decimalSeparator, bool details, Output& out);

} // namespace gbt4334::cli
