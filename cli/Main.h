// SPDX-License-Identifier: MIT
// The tool itself, behind the platform's entry point.
#pragma once

namespace gbt4334::cli {

// Runs the tool with its arguments as UTF-8 texts (argv[0] the program) and
// returns its exit status. On Windows, wmain converts the arguments first and
// passes them as given too (`wideArgv[i]` is `argv[i]` in UTF-16): a file is
// opened by that name, which may hold what UTF-8 cannot.
int Main(int argc, char** argv, wchar_t** wideArgv = nullptr);

} // namespace gbt4334::cli
