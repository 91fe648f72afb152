// SPDX-License-Identifier: MIT
// The tool's reads and writes on Windows: a failure's text is Linux's for the
// same fault, and its error is the failed call's own, whatever was left behind
// before it.
#include "cli/SystemIo_windows.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace gbt4334::cli {
namespace {

TEST(SystemIo, EachFailureReadsAsOnLinux) {
    struct Case {
        DWORD error;
        const char* text;
    };
    const Case cases[] = {
        {ERROR_BROKEN_PIPE, "Broken pipe"},
        {ERROR_NO_DATA, "Broken pipe"},
        {ERROR_PIPE_NOT_CONNECTED, "Broken pipe"},
        {ERROR_DISK_FULL, "No space left on device"},
        {ERROR_HANDLE_DISK_FULL, "No space left on device"},
        {ERROR_INVALID_HANDLE, "Bad file descriptor"},
        {ERROR_INVALID_FUNCTION, "Bad file descriptor"},
        {ERROR_ACCESS_DENIED, "Permission denied"},
        {ERROR_GEN_FAILURE, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_STREQ(std::strerror(ErrnoFromWin32Error(c.error)), c.text);
    }
}

// A descriptor for the handle, which it then owns.
int DescriptorOf(HANDLE handle) { return _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_BINARY); }

TEST(SystemIo, AWriteReportsItsOwnError) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    CloseHandle(readEnd);
    const int pipe = DescriptorOf(writeEnd);
    // What a failed console query leaves behind must not become the write's error.
    SetLastError(ERROR_INVALID_HANDLE);
    errno = EBADF;
    EXPECT_EQ(WriteAllBytes(pipe, "rows"), EPIPE);
    _close(pipe);

    const int full = _wopen(L"/dev/full", _O_WRONLY | _O_BINARY);
    ASSERT_GE(full, 0);
    SetLastError(ERROR_INVALID_HANDLE);
    errno = EBADF;
    EXPECT_EQ(WriteAllBytes(full, std::string(1 << 16, 'x')), ENOSPC);
    _close(full);
}

TEST(SystemIo, APipeWhoseWriterHasGoneHasEnded) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(writeEnd, "ab", 2, &written, nullptr));
    CloseHandle(writeEnd);
    const int pipe = DescriptorOf(readEnd);
    char buffer[16];
    const ReadResult first = ReadSomeBytes(pipe, buffer, sizeof buffer);
    EXPECT_EQ(first.error, 0);
    EXPECT_EQ(std::string(buffer, first.got), "ab");
    const ReadResult end = ReadSomeBytes(pipe, buffer, sizeof buffer);
    EXPECT_EQ(end.error, 0);
    EXPECT_EQ(end.got, 0u);
    _close(pipe);
}

} // namespace
} // namespace gbt4334::cli
