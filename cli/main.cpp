// SPDX-License-Identifier: MIT
// gbt4334-calc: the calculator's commands from the command line, one run or
// a CSV batch, printing exactly what the window would show.
#include "DecimalSeparator.h"
#include "calc/extended.h"
#include "calc/fpenv.h"
#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/Input.h"
#include "cli/Main.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/SingleRun.h"
#include "gbt4334/version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace gbt4334::cli {
namespace {

void Diagnose(std::string_view message) { WriteErrorLine(std::string(kProgramName) + ": " + std::string(message)); }

int RunBatchFrom(const Options& options, const wchar_t* wideFile, char decimalSeparator, Output& out) {
    const std::string path(options.file);
    const int descriptor = OpenInput(path, wideFile);
    if (descriptor < 0) {
        Diagnose("cannot open " + (path.empty() ? std::string("\"\"") : path) + ": " + std::strerror(errno));
        return kExitNoInput;
    }
    CsvReader reader(InputSource(descriptor, out), options.delimiter);
    return RunBatch(reader, out, {decimalSeparator, options.delimiter, options.details});
}

int Run(const Options& options, const wchar_t* wideFile, Output& out) {
    switch (options.mode) {
    case Options::Mode::Help:
        out.Write(HelpText());
        out.Flush();
        return kExitSuccess;
    case Options::Mode::Version:
        // The arithmetic too, so that a signed result can be traced to its build.
        out.Write(std::string(kProgramName) + " " + gbt4334::kVersion + " (" + calc::kArithmeticName + ")\n");
        out.Flush();
        return kExitSuccess;
    case Options::Mode::Single:
    case Options::Mode::Batch: break;
    }
    // Read as the window reads it, so that the two always agree.
    const char decimalSeparator = options.decimalSeparator.value_or(gbt4334::SystemDecimalSeparator());
    if (options.mode == Options::Mode::Batch) return RunBatchFrom(options, wideFile, decimalSeparator, out);
    return RunSingle(options.fields, decimalSeparator, options.details, out);
}

// The batch file's argument as given, when there is one: the argument whose
// text the file name is.
const wchar_t* WideFileArgument(const Options& options, int argc, char** argv, wchar_t** wideArgv) {
    if (wideArgv == nullptr || options.mode != Options::Mode::Batch) return nullptr;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == options.file.data()) return wideArgv[i];
    }
    return nullptr;
}

} // namespace
} // namespace gbt4334::cli

int gbt4334::cli::Main(int argc, char** argv, wchar_t** wideArgv) {
    using namespace gbt4334::cli;
    // Output does its own buffering and checks every write.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    calc::ResetFloatEnvironment();

    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ParseArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        Diagnose(error->message);
        std::fputs(UsageText().data(), stderr);
        return kExitUsage;
    }

    Output out(stdout);
    try {
        const Options& options = std::get<Options>(parsed);
        return Run(options, WideFileArgument(options, argc, argv, wideArgv), out);
    } catch (const WriteError& error) {
        Diagnose(error.what());
        return kExitIoError;
    } catch (const ReadError& error) {
        try {
            out.Flush(); // the rows read before the error keep their results
        } catch (const WriteError&) {
        }
        Diagnose(error.what());
        return kExitIoError;
    } catch (const std::exception& error) {
        Diagnose(std::string("internal error: ") + error.what());
        return kExitSoftware;
    }
}

// Windows has its own entry point, wmain (cli/wmain_windows.cpp).
#ifndef _WIN32
int main(int argc, char** argv) { return gbt4334::cli::Main(argc, argv); }
#endif
