// SPDX-License-Identifier: MIT
// The tests' bridge between the calculation's extended type and the x87
// `long double` their literals and references are written in: exact both
// ways, whichever type the build computes with. Where long double is not the
// x87 format there is no bridge, and the tests that need one are not built.
#pragma once

#include "calc/extended.h"

#include <ios>
#include <ostream>

namespace calc_test {

#if defined(GBT4334_HAS_X87_LONG_DOUBLE)
// The x87 value x as the calculation's type.
inline calc::Extended X87(long double x) { return calc::FromX87(x); }
// The calculation's value as an x87 long double.
inline long double Ld(calc::Extended x) { return calc::ToX87(x); }
#endif

} // namespace calc_test

namespace calc {

// How a failing test shows an extended value: its fields, and on x87 hosts
// the value in hexadecimal.
inline std::ostream& operator<<(std::ostream& out, Extended x) {
#if defined(GBT4334_HAS_X87_LONG_DOUBLE)
    const auto flags = out.flags();
    out << std::hexfloat << ToX87(x) << ' ';
    out.flags(flags);
#endif
    const auto flags2 = out.flags();
    out << '[' << (x.Negative() ? '-' : '+') << std::hex << x.BiasedExponent() << ':' << x.Significand() << ']';
    out.flags(flags2);
    return out;
}

} // namespace calc
