// SPDX-License-Identifier: MIT
#include "calc/fpenv.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cstdint>
#include <xmmintrin.h>
#else
#include <cfenv>
#endif

namespace calc {

void ResetFloatEnvironment() {
#if defined(__x86_64__) || defined(__i386__)
    // Both units, written directly: the C library's fesetenv(FE_DFL_ENV) is
    // not enough everywhere (MinGW-w64's resets the x87 unit only and leaves
    // MXCSR, where every float operation runs, as it found it).
    // x87 control word 0x037F: every exception masked, round to nearest,
    // 64-bit significand. fnclex clears the pending exception flags.
    const std::uint16_t x87 = 0x037F;
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(x87));
    // MXCSR 0x1F80: every exception masked, round to nearest, subnormals
    // neither flushed to zero nor read as zero, flags clear.
    _mm_setcsr(0x1F80u);
#else
    std::fesetenv(FE_DFL_ENV);
#endif
}

} // namespace calc
