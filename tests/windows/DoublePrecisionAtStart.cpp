// SPDX-License-Identifier: MIT
// The window started as another run time might leave it: the x87 unit at the
// 53-bit significand of a double (the state a thread made with CreateThread
// starts in), set by this static initialiser, which runs after the C run
// time's own start-up and before the program's entry point. The window must
// calculate at the full 64 bits all the same.
#include <cstdint>

namespace {

[[maybe_unused]] const bool kAtDoublePrecision = [] {
    // Every exception masked, round to nearest, 53-bit significand.
    const std::uint16_t controlWord = 0x027F;
    __asm__ __volatile__("fldcw %0" : : "m"(controlWord));
    return true;
}();

} // namespace
