// SPDX-License-Identifier: MIT
// A thread made with CreateThread starts with the x87 unit at the 53-bit
// significand of a double, not the C runtime's 64 bits; once it has reset the
// floating-point environment it calculates at the full extended precision.
#include "calc/fpenv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <xmmintrin.h>
#include <windows.h>

namespace {

struct ThreadState {
    std::uint16_t x87AtStart = 0;
    std::uint16_t x87 = 0;
    unsigned mxcsr = 0;
    bool fullPrecision = false;
};

// fnstcw, not _controlfp: the latter misreports the precision on x64.
std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

DWORD WINAPI CalculatingThread(void* parameter) {
    auto* state = static_cast<ThreadState*>(parameter);
    state->x87AtStart = X87ControlWord();
    calc::ResetFloatEnvironment();
    state->x87 = X87ControlWord();
    state->mxcsr = _mm_getcsr();
    volatile long double one = 1.0L;
    volatile long double lastBit = 0x1p-63L;
    state->fullPrecision = one + lastBit != one;
    return 0;
}

TEST(ThreadEnvironment, ACreatedThreadCalculatesAtFullPrecisionAfterTheReset) {
    ThreadState state;
    HANDLE thread = CreateThread(nullptr, 0, &CalculatingThread, &state, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CloseHandle(thread);

    RecordProperty("x87_at_thread_start", state.x87AtStart);
    EXPECT_EQ(state.x87 & 0x0F3Fu, 0x033Fu) << std::hex << state.x87; // 64 bits, nearest, all masked
    EXPECT_EQ(state.mxcsr & 0xFFC0u, 0x1F80u) << std::hex << state.mxcsr;
    EXPECT_TRUE(state.fullPrecision);
}

} // namespace
