// The floating-point environment every calculation runs in.
#pragma once

namespace calc {

// Sets the processor's floating-point environment to the one the arithmetic
// assumes: every exception masked (the arithmetic checks its own faults),
// round to nearest with ties to even, and the x87 unit at its full 64-bit
// significand. Called at start-up and after every arithmetic fault.
void ResetFloatEnvironment();

} // namespace calc
