# SPDX-License-Identifier: MIT
# What every Windows program of the project is built for: Windows 7 and later,
# needing no DLL beyond those every Windows has.

# Nothing newer than Windows 7 is called directly; a newer function would be
# reached through GetProcAddress.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)

# libstdc++, libgcc and winpthread linked in: the .exe runs where it is copied.
add_link_options(-static)
