# SPDX-License-Identifier: MIT
# Cross-building the Windows programs on Debian with MinGW-w64 (GCC, POSIX threads).
# Its long double is the x87 80-bit format, so the core builds unchanged.
#   cmake --preset windows
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GBT4334_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GBT4334_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GBT4334_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GBT4334_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW-w64 tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${GBT4334_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
