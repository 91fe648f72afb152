// SPDX-License-Identifier: MIT
// The test driver on Windows: the test program is itself a Windows program
// (under Wine on Linux), so it starts the tool with CreateProcessW, as a
// script host or cmd.exe would, with the tool's standard streams on pipes.
#include "Process.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include "tests/support/CreateProcess_windows.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace gbt4334::test {
namespace {

// UTF-8 to UTF-16, where a surrogate's own three-byte form (which UTF-8
// forbids) stands for that lone surrogate: a test can so pass an argument that
// only UTF-16 can hold, as a Windows file name may. The tests' texts are valid
// otherwise.
std::wstring Wide(const std::string& text) {
    std::wstring wide;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (i + length > text.size()) throw std::invalid_argument("a UTF-8 sequence cut short");
        // The lead byte's bits, then six from each byte that follows.
        char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
        i += length;
    }
    return wide;
}

// One argument as the C runtime's command-line parser reads it back: quoted
// when it is empty or holds a blank, tab, line break or quote; a quote and the
// backslashes before a quote or the closing quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// The environment block: "NAME=value" strings, sorted by name as Windows
// expects, each ended by a zero, the block by another.
std::wstring EnvironmentBlock(std::vector<std::string> environment) {
    std::sort(environment.begin(), environment.end());
    std::wstring block;
    for (const std::string& entry : environment) block += Wide(entry) + L'\0';
    block += L'\0';
    return block;
}

struct Handle {
    HANDLE h = nullptr;
    Handle() = default;
    explicit Handle(HANDLE handle) : h(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }
    void Close() {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
        h = nullptr;
    }
};

// A pipe whose `childEnd` is inherited by the tool and whose other end stays here.
void MakePipe(Handle& readEnd, Handle& writeEnd, bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&readEnd.h, &writeEnd.h, &inherit, 0)) throw std::runtime_error("CreatePipe failed");
    SetHandleInformation(childReads ? writeEnd.h : readEnd.h, HANDLE_FLAG_INHERIT, 0);
}

HANDLE Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, HANDLE in,
             HANDLE out, HANDLE err) {
    // Without standard input, a child with a console of its own would read that
    // console (under Wine it waits for ever): such a child gets none.
    const DWORD console = in == nullptr ? DETACHED_PROCESS : CREATE_NO_WINDOW;
    std::wstring commandLine = Quoted(Wide(ToolPath()));
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
    std::wstring block = EnvironmentBlock(environment);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const std::wstring program = Wide(ToolPath());
    if (!test_support::CreateProcessRetryingW(program.c_str(), commandLine.data(), TRUE,
                                              CREATE_UNICODE_ENVIRONMENT | console, block.data(), &startup,
                                              &process)) {
        throw std::runtime_error("cannot start the tool: error " + std::to_string(GetLastError()));
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

// Reads the pipe to its end (or until `atMost` bytes, then closes it).
void Drain(Handle& pipe, std::string& text, std::optional<std::size_t> atMost) {
    char buffer[65536];
    DWORD got = 0;
    while (pipe.h != nullptr && ReadFile(pipe.h, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        text.append(buffer, got);
        if (atMost && text.size() >= *atMost) break;
    }
    pipe.Close();
}

void Feed(Handle& pipe, const std::string& input) {
    std::size_t done = 0;
    while (done < input.size()) {
        DWORD wrote = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(input.size() - done, 65536));
        if (!WriteFile(pipe.h, input.data() + done, chunk, &wrote, nullptr)) break; // the tool stopped reading
        done += wrote;
    }
    pipe.Close();
}

// Pumps all three pipes at once, so that none fills up, then waits for the end.
ProcessResult Complete(HANDLE process, Handle& in, const std::string& input, Handle& out, std::string outText,
                       std::optional<std::size_t> readAtMost, Handle& err) {
    ProcessResult result;
    result.out = std::move(outText);
    std::thread feeder([&] { Feed(in, input); });
    std::thread errors([&] { Drain(err, result.err, std::nullopt); });
    Drain(out, result.out, readAtMost);
    errors.join();
    feeder.join();
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    result.exitStatus = static_cast<int>(code);
    return result;
}

} // namespace

const std::string& ToolPath() {
    // The build's path is a Linux one; Wine shows the Linux root as drive Z:.
    static const std::string path = std::string(GBT4334_CALC_PATH).starts_with('/') ? "Z:" + std::string(GBT4334_CALC_PATH)
                                                                                     : std::string(GBT4334_CALC_PATH);
    return path;
}

ProcessResult RunTool(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    Handle inRead, inWrite, outRead, outWrite, errRead, errWrite;
    MakePipe(inRead, inWrite, true);
    MakePipe(outRead, outWrite, false);
    MakePipe(errRead, errWrite, false);
    if (options.stdoutPath) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        outWrite.Close();
        outRead.Close();
        outWrite.h = CreateFileW(Wide(*options.stdoutPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherit, OPEN_EXISTING, 0, nullptr);
        if (outWrite.h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + *options.stdoutPath);
    }
    Handle process(Start(arguments, options.environment, options.withoutInput ? nullptr : inRead.h, outWrite.h,
                         errWrite.h));
    inRead.Close();
    outWrite.Close();
    errWrite.Close();
    return Complete(process.h, inWrite, options.input, outRead, {}, options.readAtMost, errRead);
}

// The handles live in the members that hold descriptors and the process id on
// Linux: a kernel handle's value always fits in 32 bits.
namespace {

int Stored(HANDLE handle) { return static_cast<int>(reinterpret_cast<std::intptr_t>(handle)); }
HANDLE Restored(int stored) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(stored)); }

} // namespace

Child::Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    Handle inRead, inWrite, outRead, outWrite, errRead, errWrite;
    MakePipe(inRead, inWrite, true);
    MakePipe(outRead, outWrite, false);
    MakePipe(errRead, errWrite, false);
    pid_ = Stored(Start(arguments, environment, inRead.h, outWrite.h, errWrite.h));
    in_ = Stored(inWrite.h);
    out_ = Stored(outRead.h);
    err_ = Stored(errRead.h);
    inWrite.h = outRead.h = errRead.h = nullptr; // kept open in the members
}

Child::~Child() {
    if (pid_ != -1) {
        TerminateProcess(Restored(pid_), 1);
        WaitForSingleObject(Restored(pid_), INFINITE);
        CloseHandle(Restored(pid_));
    }
    for (int* member : {&in_, &out_, &err_}) {
        if (*member != -1) CloseHandle(Restored(*member));
        *member = -1;
    }
}

void Child::Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD wrote = 0;
        if (!WriteFile(Restored(in_), text.data() + done, static_cast<DWORD>(text.size() - done), &wrote, nullptr)) {
            throw std::runtime_error("write to the tool failed");
        }
        done += wrote;
    }
}

std::string Child::ReadLines(std::size_t lines, int timeoutMilliseconds) {
    const auto count = [this] {
        return static_cast<std::size_t>(std::count(outText_.begin(), outText_.end(), '\n'));
    };
    // An anonymous pipe cannot be waited on: look at it until the lines have
    // come or the time is up. What has come is always taken, even with no
    // time to wait.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMilliseconds);
    while (count() < lines) {
        DWORD available = 0;
        if (!PeekNamedPipe(Restored(out_), nullptr, 0, nullptr, &available, nullptr)) break;
        if (available == 0) {
            if (GetTickCount64() >= deadline) break;
            Sleep(5);
            continue;
        }
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(Restored(out_), buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr) || got == 0) break;
        outText_.append(buffer, got);
    }
    return outText_;
}

ProcessResult Child::Finish(int limitMilliseconds) {
    Handle process(Restored(pid_)), in(Restored(in_)), out(Restored(out_)), err(Restored(err_));
    pid_ = in_ = out_ = err_ = -1;
    // A child that has not ended by the limit is killed, which closes its
    // pipes and so ends the reading.
    bool killed = false;
    std::thread watchdog;
    if (limitMilliseconds >= 0) {
        watchdog = std::thread([&] {
            if (WaitForSingleObject(process.h, static_cast<DWORD>(limitMilliseconds)) == WAIT_TIMEOUT) {
                killed = true;
                TerminateProcess(process.h, 1);
            }
        });
    }
    ProcessResult result = Complete(process.h, in, {}, out, std::move(outText_), std::nullopt, err);
    if (watchdog.joinable()) watchdog.join();
    result.killed = killed;
    return result;
}

long Child::PeakResidentKiB() const {
    // The peak working set: the resident memory's peak on Windows.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (pid_ == -1 || !K32GetProcessMemoryInfo(Restored(pid_), &counters, sizeof(counters))) return -1;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

} // namespace gbt4334::test
