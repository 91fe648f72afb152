// SPDX-License-Identifier: MIT
// GCC 12 at -O3 warns of overlapping copies inside std::string's operator+
// and assign that cannot happen (GCC bug 105651); with warnings as errors
// that stops a Release build. Included last by the test files it stops, it
// turns that one warning off for the rest of the file, with GCC 12 alone.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
