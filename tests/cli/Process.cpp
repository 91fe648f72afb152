// SPDX-License-Identifier: MIT
#include "Process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace gbt4334::test {
namespace {

// Runs the tool as a child process with its standard streams on pipes and collects its output and
// the way it ended. RunTool does a whole run in one call, while Child keeps the process open so
// that a test can alternate Write and ReadLines before Finish. Both start it through Spawn, then
// close the child's pipe ends on their own side, let Pump move the data and call Reap last. Both
// ignore SIGPIPE first, so that writing to an ended child returns an error. A Pipe does not close
// its descriptors: its user closes them with CloseFd or hands them on.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        read = ends[0];
        write = ends[1];
    }
};

// Setting the descriptor to -1 makes a second call harmless and keeps a reused number from being
// closed by mistake. Pump also reads -1 as "this stream is done".
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// The test itself must survive writing to a child that has already ended.
void IgnoreSigpipeHere() { std::signal(SIGPIPE, SIG_IGN); }

// The words the tool is started through: its emulator when it is built for
// another processor (a program under the emulator cannot start another such
// program by itself), none otherwise.
std::vector<std::string> Launcher() {
    std::vector<std::string> words;
    std::istringstream text(GBT4334_CALC_LAUNCHER);
    // Splits at white space, so a launcher path that contains a blank would become two words.
    for (std::string word; text >> word;) words.push_back(word);
    return words;
}

// The given environment is the child's whole environment; nothing is inherited from the test. A
// negative in starts the child with standard input closed. The caller must reap the returned
// process id.
int Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int in,
          int out, int err, bool ignoreSigpipe) {
    std::vector<std::string> argvText = Launcher();
    argvText.push_back(ToolPath());
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of argvText, so that vector must not change from here until the
    // child has been started. The same holds for envp and envText.
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = environment;
    std::vector<char*> envp;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in < 0) {
        posix_spawn_file_actions_addclose(&actions, 0);
    } else {
        // The pipe ends are close-on-exec but the copies made by dup2 are not, so the child keeps
        // just its standard streams. If it also held the write end of its own input, it would
        // never see the end of that input.
        posix_spawn_file_actions_adddup2(&actions, in, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // An ignored signal stays ignored across exec, and this process ignores SIGPIPE. Without the
    // reset the child would get a write error where a pipeline would normally end it by the
    // signal.
    if (!ignoreSigpipe) {
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    pid_t pid = -1;
    // The path is used as it stands, without a search through PATH. The error number is the return
    // value, not errno.
    const int failed = posix_spawn(&pid, argvText[0].c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error(std::string("cannot start the tool: ") + std::strerror(failed));
    return pid;
}

void Reap(int pid, ProcessResult& result) {
    int status = 0;
    // A signal may interrupt the wait before the child has ended, so it is repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
}

// Feeds `input` and drains `out` and `err` together, so that no pipe fills up.
// Returns false when the limit (if any) passed before the child closed them.
bool Pump(int& in, const std::string& input, int& out, std::string* outText, std::optional<std::size_t> readAtMost,
          int& err, std::string& errText, int limitMilliseconds = -1) {
    std::size_t written = 0;
    // Without input the pipe is closed at once, so the child sees the end of its input;
    // Child::Finish relies on this.
    if (input.empty()) CloseFd(in);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
    while (in >= 0 || out >= 0 || err >= 0) {
        int wait = -1;
        if (limitMilliseconds >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The remaining time is cut to whole milliseconds, so 0.8 ms left counts as 0 and ends
            // the wait. The open descriptors are left to the caller.
            if (left.count() <= 0) return false;
            wait = static_cast<int>(left.count());
        }
        std::vector<pollfd> fds;
        if (in >= 0) fds.push_back({in, POLLOUT, 0});
        if (out >= 0) fds.push_back({out, POLLIN, 0});
        if (err >= 0) fds.push_back({err, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), wait) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        for (const pollfd& p : fds) {
            // Hang-up and error are reported here too, even though they were not asked for; the
            // read or write below then returns 0 or fails, and the stream is closed.
            if (p.revents == 0) continue;
            if (p.fd == in) {
                const ssize_t n = ::write(in, input.data() + written, std::min<std::size_t>(input.size() - written, 65536));
                if (n < 0) {
                    CloseFd(in); // the child stopped reading
                    continue;
                }
                written += static_cast<std::size_t>(n);
                // Closing after the last byte is what tells the child that its input is complete.
                if (written == input.size()) CloseFd(in);
                continue;
            }
            char buffer[65536];
            const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
            if (n <= 0) {
                if (p.fd == out) CloseFd(out);
                else CloseFd(err);
                continue;
            }
            if (p.fd == out) {
                outText->append(buffer, static_cast<std::size_t>(n));
                // The limit is checked after a whole block has been added, so with a limit of 100
                // the text may be longer. Closing this end makes the child's next write meet a
                // broken pipe.
                if (readAtMost && outText->size() >= *readAtMost) CloseFd(out);
            } else {
                errText.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    return true;
}

} // namespace

const std::string& ToolPath() {
    static const std::string path = GBT4334_CALC_PATH;
    return path;
}

ProcessResult RunTool(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    IgnoreSigpipeHere();
    Pipe in, out, err;
    int outFile = -1;
    if (options.stdoutPath) {
        // Without O_CREAT the path must already exist, as a device such as /dev/full does.
        outFile = ::open(options.stdoutPath->c_str(), O_WRONLY | O_CLOEXEC);
        if (outFile < 0) throw std::runtime_error("cannot open " + *options.stdoutPath);
    }
    const int pid = Spawn(arguments, options.environment, options.withoutInput ? -1 : in.read,
                          outFile >= 0 ? outFile : out.write, err.write, options.ignoreSigpipe);
    // The child has its own copies now. If this process kept the write ends open, the reads in
    // Pump would never come to an end.
    CloseFd(in.read);
    CloseFd(out.write);
    CloseFd(err.write);
    CloseFd(outFile);
    // With a file as output nobody writes to this pipe; closing it makes Pump leave it out, and
    // result.out stays empty.
    if (options.stdoutPath) CloseFd(out.read);

    ProcessResult result;
    // This must come before Reap: a child blocked on a full pipe would never end, and the wait
    // would hang. Without a time limit Pump returns only when the streams are closed.
    Pump(in.write, options.input, out.read, &result.out, options.readAtMost, err.read, result.err);
    Reap(pid, result);
    return result;
}

Child::Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    IgnoreSigpipeHere();
    Pipe in, out, err;
    pid_ = Spawn(arguments, environment, in.read, out.write, err.write, false);
    CloseFd(in.read);
    CloseFd(out.write);
    CloseFd(err.write);
    // From here on the Child owns these three descriptors.
    in_ = in.write;
    out_ = out.read;
    err_ = err.read;
}

Child::~Child() {
    // True only when Finish has not completed, for instance after a failed assertion. The child is
    // killed before Reap so that the wait is short and no zombie remains.
    if (pid_ > 0) {
        CloseFd(in_);
        ::kill(pid_, SIGKILL);
        ProcessResult ignored;
        Reap(pid_, ignored);
    }
    CloseFd(in_);
    CloseFd(out_);
    CloseFd(err_);
}

// Blocks while the pipe is full and does not read the child's output meanwhile, so a test with
// much output has to call ReadLines in between.
void Child::Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("write to the tool failed");
        }
        done += static_cast<std::size_t>(n);
    }
}

// Returns everything read since the start, not just new lines: after two lines, asking for 3 waits
// for one more and returns all three. The text may hold more than was asked for, or less after a
// timeout or the end of the output. The timeout applies to each wait, not to the whole call, and 0
// takes only what is already there.
std::string Child::ReadLines(std::size_t lines, int timeoutMilliseconds) {
    const auto count = [this] {
        return static_cast<std::size_t>(std::count(outText_.begin(), outText_.end(), '\n'));
    };
    while (count() < lines) {
        pollfd p{out_, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMilliseconds);
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) break;
        outText_.append(buffer, static_cast<std::size_t>(n));
    }
    return outText_;
}

ProcessResult Child::Finish(int limitMilliseconds) {
    ProcessResult result;
    // Text already taken by ReadLines goes in first, so the result holds the complete output.
    result.out = std::move(outText_);
    std::string none;
    if (!Pump(in_, none, out_, &result.out, std::nullopt, err_, result.err, limitMilliseconds)) {
        result.killed = true;
        ::kill(pid_, SIGKILL);
    }
    Reap(pid_, result);
    // Tells the destructor that there is no process left to kill or reap; the number may by then
    // belong to another one.
    pid_ = -1;
    return result;
}

// Must be called before Finish, while pid_ still names the process. In a line such as "VmHWM:
// 5120 kB" the first six characters are skipped, and stol passes over the blanks and stops after
// 5120. Without such a line the result is -1.
long Child::PeakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace gbt4334::test
