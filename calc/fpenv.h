// SPDX-License-Identifier: MIT
// The floating-point environment every calculation runs in.
#pragma once

namespace calc {

// Sets the processor's floating-point environment to the one the arithmetic
// assumes: every exception masked (the arithmetic checks its own faults),
// round to nearest with ties to even, and the x87 unit at its full 64-bit
// significand. Called at start-up and after every arithmetic fault.
//
// The environment belongs to a thread. A thread that calculates must call this
// first: a thread made with CreateThread on Windows starts with the x87 unit
// at the 53-bit significand of a double (control word 0x027F), which only the
// C runtime's start-up corrects, for the main thread.
void ResetFloatEnvironment();

} // namespace calc
