# SPDX-License-Identifier: MIT
# GoogleTest for the cross build, built from Debian's sources (package
# googletest) with the same toolchain as the programs under test.
set(GBT4334_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Its headers are not ours: our warnings do not apply to them. It defines the
# targets GTest::gtest and GTest::gtest_main itself.
add_subdirectory(${GBT4334_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
