// SPDX-License-Identifier: MIT
// The tool in a pipeline: files, a reader that stops early, a full disk, and
// results that leave as soon as their row has come in.
#include "ToolCases.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <fstream>
#include <unistd.h>

namespace gbt4334::test {
namespace {

const std::string kHeader = "id,od,wt,length,width,weight1,weight2,weight3,period1,period2\n";
const std::string kRow = "A,25,2,30,10,10.5,10.45,10.4,2,2\n";
const std::string kOutHeader = "id,rate,status,message\r\n";
const std::string kOutRow = "A,31.46/31.46,ok,\r\n";

// Many rows, far more than any pipe buffer holds.
std::string ManyRows(std::size_t count) {
    std::string text = kHeader;
    for (std::size_t i = 0; i < count; ++i) text += kRow;
    return text;
}

// A file in the test's temporary folder, removed again at the end.
class TempFile {
public:
    explicit TempFile(const std::string& content) {
        char name[] = "/tmp/gbt4334-cli-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) throw std::runtime_error("mkstemp failed");
        ::close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(InputOutput, FileStandardInputAndMissingFile) {
    const TempFile file(kHeader + kRow);
    Check({"a file", {"--csv", file.Path()}, 0, kOutHeader + kOutRow, ""});
    Check({"a file after \"--\"", {"--csv", "--", file.Path()}, 0, kOutHeader + kOutRow, ""});
    Check({"\"-\" is standard input", {"--csv", "-"}, 0, kOutHeader + kOutRow, "", {"LC_ALL=C"}, kHeader + kRow});
    Check({"no file: standard input", {"--csv"}, 0, kOutHeader + kOutRow, "", {"LC_ALL=C"}, kHeader + kRow});
    Check({"a missing file", {"--csv", "/nonexistent/rows.csv"}, 66, "",
           "gbt4334-calc: cannot open /nonexistent/rows.csv: No such file or directory\n"});
    // Only "-" or no name at all is standard input; an empty name names no file.
    Check({"an empty file name", {"--csv", ""}, 66, "", "gbt4334-calc: cannot open \"\": No such file or directory\n",
           {"LC_ALL=C"}, kHeader + kRow});
#ifdef _WIN32
    // Windows opens no folder as a file.
    Check({"a folder", {"--csv", "/"}, 66, "", "gbt4334-calc: cannot open /: Permission denied\n"});
#else
    Check({"a folder", {"--csv", "/"}, 74, "", "gbt4334-calc: read error: Is a directory\n"});
#endif
}

// Standard input closed, as with "<&-": the read fails, with Linux's text on
// every system.
TEST(InputOutput, ClosedStandardInputIsABadFileDescriptor) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--csv", "-"}, {"--csv"}}) {
        SCOPED_TRACE(arguments.size());
        ProcessOptions options;
        options.withoutInput = true;
        const ProcessResult result = RunTool(arguments, options);
        EXPECT_EQ(result.exitStatus, 74);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "gbt4334-calc: read error: Bad file descriptor\n");
    }
}

#ifdef _WIN32
// A Windows file name may hold a lone surrogate, which UTF-8 cannot: the file
// is opened by the name as given, and only the message shows U+FFFD in its
// place. Wine cannot make such a file, so the name here names none; beside it
// lies the file whose name has U+FFFD itself, which must not be read instead.
// Wine writes file names in the Unix locale's character set: only a UTF-8
// locale has U+FFFD (tests/cli runs this case so; "C" skips it).
TEST(InputOutput, AFileNameWithALoneSurrogateIsOpenedAsGiven) {
    const TempFile base(""); // an ASCII name
    const std::wstring lookalike = std::wstring(base.Path().begin(), base.Path().end()) + L"-\xFFFD.csv";
    std::FILE* file = _wfopen(lookalike.c_str(), L"wb");
    const char* locale = std::getenv("LC_ALL");
    if (file == nullptr && (locale == nullptr || std::string_view(locale).find("UTF-8") == std::string_view::npos)) {
        GTEST_SKIP() << "no U+FFFD in a file name without a UTF-8 locale";
    }
    ASSERT_NE(file, nullptr);
    const std::string rows = kHeader + kRow;
    std::fwrite(rows.data(), 1, rows.size(), file);
    std::fclose(file);
    // U+D800 alone, in the three bytes the test driver passes as that surrogate.
    Check({"a lone surrogate", {"--csv", base.Path() + "-\xED\xA0\x80.csv"}, 66, "",
           "gbt4334-calc: cannot open " + base.Path() + "-\xEF\xBF\xBD.csv: No such file or directory\n"});
    _wremove(lookalike.c_str());
}
#endif

TEST(InputOutput, AFullDiskIsAnErrorNotASilentSuccess) {
    struct Case {
        std::string why;
        std::vector<std::string> arguments;
        std::string input;
    };
    const Case cases[] = {
        {"single run", kAsDelivered, ""},
        {"details", Join({{"--details"}, kAsDelivered}), ""},
        {"help", {"--help"}, ""},
        {"version", {"--version"}, ""},
        {"a small batch", {"--csv"}, kHeader + kRow},
        {"a large batch", {"--csv"}, ManyRows(20000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ProcessOptions options;
        options.input = c.input;
        options.stdoutPath = "/dev/full";
        const ProcessResult result = RunTool(c.arguments, options);
        EXPECT_EQ(result.exitStatus, 74);
        EXPECT_EQ(result.err, "gbt4334-calc: write error: No space left on device\n");
    }
}

TEST(InputOutput, AReaderThatStopsEarlyEndsTheBatch) {
    ProcessOptions options;
    options.input = ManyRows(200000);
    options.readAtMost = 100;

#ifdef _WIN32
    // Windows has no SIGPIPE: the failed write is always reported.
    const ProcessResult reported = RunTool({"--csv"}, options);
#else
    // As in "| head": SIGPIPE ends the tool quietly.
    const ProcessResult quiet = RunTool({"--csv"}, options);
    EXPECT_EQ(quiet.signal, SIGPIPE);
    EXPECT_EQ(quiet.err, "");

    // Where SIGPIPE is ignored the failed write is reported.
    options.ignoreSigpipe = true;
    const ProcessResult reported = RunTool({"--csv"}, options);
#endif
    EXPECT_EQ(reported.exitStatus, 74);
    EXPECT_EQ(reported.err, "gbt4334-calc: write error: Broken pipe\n");
}

TEST(InputOutput, EachResultLeavesAsSoonAsItsRowHasComeIn) {
    Child child({"--csv"}, {"LC_ALL=C"});
    child.Write(kHeader + kRow);
    // The input is still open: the results must not wait for its end.
    EXPECT_EQ(child.ReadLines(2, 10000), kOutHeader + kOutRow);
    child.Write("B,25,2,30,10,10.4,10.4,10.4,2,2\n");
    EXPECT_EQ(child.ReadLines(3, 10000), kOutHeader + kOutRow + "B,0/0,ok,\r\n");
    const ProcessResult result = child.Finish();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, kOutHeader + kOutRow + "B,0/0,ok,\r\n");
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace gbt4334::test

namespace gbt4334::test {
namespace {

const std::string kTooLong = "the row is longer than 1048576 bytes";

// /dev/zero is one header line without end: it is judged at the limit.
TEST(InputOutput, AnEndlessHeaderEndsTheBatch) {
    Child child({"--csv", "/dev/zero"}, {"LC_ALL=C"});
    const ProcessResult result = child.Finish(60000);
    ASSERT_FALSE(result.killed) << "the tool read /dev/zero for a minute without judging its header";
    EXPECT_EQ(result.exitStatus, 64);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("gbt4334-calc: line 1: " + kTooLong + "\n")) << result.err;
}

// A row that never ends gets its bad_row line while it is still coming in,
// and the tool reads on past it without growing.
TEST(InputOutput, AnEndlessRowIsReportedAtOnce) {
    Child child({"--csv"}, {"LC_ALL=C"});
    child.Write(kHeader + kRow + "B,");
    const std::string chunk(std::size_t{1} << 16, '7');
    const std::string expected = kOutHeader + kOutRow + ",,bad_row,line 3: " + kTooLong + "\r\n";
    std::size_t written = 0;
    constexpr std::size_t kGiveUp = std::size_t{64} << 20; // 64 times the limit
    while (child.ReadLines(3, 0).size() < expected.size() && written < kGiveUp) {
        child.Write(chunk);
        written += chunk.size();
    }
    EXPECT_EQ(child.ReadLines(3, 0), expected) << "after " << written << " bytes of the endless row";
    // Reading on past the rest of the row keeps the memory flat.
    for (int i = 0; i < 256; ++i) child.Write(chunk); // 16 MiB more
    const long peak = child.PeakResidentKiB();
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, 32 * 1024) << "peak resident memory " << peak << " KiB";
    child.Write("\n" + kRow);
    const ProcessResult result = child.Finish(60000);
    EXPECT_FALSE(result.killed);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, expected + kOutRow);
}

} // namespace
} // namespace gbt4334::test
