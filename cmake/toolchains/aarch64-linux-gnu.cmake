# SPDX-License-Identifier: MIT
# Cross-building for Linux on ARM64 with Debian's GCC for AArch64, and running
# the results under qemu's user-mode emulator with the AArch64 C library of the
# cross toolchain:
#   cmake --preset arm64
# Its long double is IEEE quadruple, not the x87 format: the core takes its
# software extended type.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(GBT4334_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${GBT4334_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${GBT4334_CROSS_TRIPLE}-g++)
set(GBT4334_CROSS_ROOT /usr/${GBT4334_CROSS_TRIPLE})

# Libraries and headers come from the cross tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH ${GBT4334_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The emulator by its full path: the tool tests start it themselves.
find_program(GBT4334_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GBT4334_QEMU_AARCH64} -L ${GBT4334_CROSS_ROOT})

