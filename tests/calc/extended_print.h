// SPDX-License-Identifier: MIT
// How a failing test shows an extended value: its fields, and where the
// host's long double is the x87 format the value in hexadecimal.
#pragma once

#include "calc/extended.h"

#include <ios>
#include <ostream>

namespace calc {

inline std::ostream& operator<<(std::ostream& out, Extended x) {
    const auto flags = out.flags();
#if defined(GBT4334_HAS_X87_LONG_DOUBLE)
    out << std::hexfloat << ToX87(x) << ' ';
#endif
    out << '[' << (x.Negative() ? '-' : '+') << std::hex << x.BiasedExponent() << ':' << x.Significand() << ']';
    out.flags(flags);
    return out;
}

} // namespace calc
