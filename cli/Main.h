// The tool itself, behind the platform's entry point.
#pragma once

namespace gbt4334::cli {

// Runs the tool with its arguments as UTF-8 texts (argv[0] the program) and
// returns its exit status. On Windows, wmain converts the arguments first.
int Main(int argc, char** argv);

} // namespace gbt4334::cli
