#include "calc/fpenv.h"

#include <cfenv>

namespace calc {

void ResetFloatEnvironment() {
    // The default environment of the C library on x86-64: all exceptions
    // masked, flags clear, round to nearest; the x87 control word 0x037F also
    // selects the 64-bit significand.
    std::fesetenv(FE_DFL_ENV);
}

} // namespace calc
