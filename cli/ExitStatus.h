// SPDX-License-Identifier: MIT
// The tool's exit statuses; the last four follow the BSD sysexits values
// that scripts already know.
#pragma once

#include <array>
#include <string_view>

namespace gbt4334::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitMessage = 1;  // a message about the input; in a batch: some row did not succeed
inline constexpr int kExitError = 2;    // a conversion or arithmetic error
inline constexpr int kExitUsage = 64;   // bad arguments, or a CSV header that names no valid set of columns
inline constexpr int kExitNoInput = 66; // the CSV file cannot be opened
inline constexpr int kExitSoftware = 70; // an internal fault of the tool
inline constexpr int kExitIoError = 74; // reading the input or writing the output failed

// Every status with what it means, as the help lists them.
struct ExitStatusMeaning {
    int status;
    std::string_view meaning;
};
inline constexpr std::array<ExitStatusMeaning, 7> kExitStatuses{{
    {kExitSuccess, "success (batch: every row succeeded)"},
    {kExitMessage, "a message about the input (batch: some row did not succeed)"},
    {kExitError, "a conversion or arithmetic error"},
    {kExitUsage, "a usage error, or a malformed CSV header"},
    {kExitNoInput, "the CSV file cannot be opened"},
    {kExitSoftware, "an internal fault of the tool (please report it)"},
    {kExitIoError, "reading the input or writing the output failed"},
}};

} // namespace gbt4334::cli
