// SPDX-License-Identifier: MIT
// Runs the tool as a child process, the way a script or a shell would.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gbt4334::test {

struct ProcessResult {
    int exitStatus = -1; // -1 when the child was ended by a signal
    int signal = 0;      // the signal that ended it, or 0
    std::string out;
    std::string err;
    bool killed = false; // it had not ended within the time it was given, and was killed
};

struct ProcessOptions {
    std::vector<std::string> environment{"LC_ALL=C"}; // the child's whole environment
    std::string input;                                // written to its standard input, then closed
    std::optional<std::string> stdoutPath;            // standard output to this file instead of a pipe
    std::optional<std::size_t> readAtMost;            // close standard output after this many bytes
    bool ignoreSigpipe = false;                       // start the child with SIGPIPE ignored
    bool withoutInput = false;                        // start the child with standard input closed
};

// The path of the tool under test.
const std::string& ToolPath();

ProcessResult RunTool(const std::vector<std::string>& arguments, const ProcessOptions& options = {});

// A child that the test talks to step by step.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Write(const std::string& text);
    // Reads standard output until it holds `lines` line ends, or times out; returns what came.
    std::string ReadLines(std::size_t lines, int timeoutMilliseconds);
    // Closes standard input and waits for the end; with a limit, kills the
    // child that has not ended by then (a generous limit: a hang, not a speed).
    ProcessResult Finish(int limitMilliseconds = -1);
    // The child's peak resident memory (VmHWM) in KiB, or -1 when unknown.
    long PeakResidentKiB() const;

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string outText_;
};

} // namespace gbt4334::test
