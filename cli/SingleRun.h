// A single run from the command line: the results on standard output, a
// message or error on standard error.
#pragma once

#include "cli/Output.h"

#include <span>
#include <string_view>

namespace gbt4334::cli {

// Prints each result line as soon as it is known and returns the exit status.
int RunSingle(std::span<const std::string_view> fields, char decimalSeparator, bool details, Output& out);

} // namespace gbt4334::cli
