// SPDX-License-Identifier: MIT
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace window_driver {
std::string gProgram;
std::string gShots;
} // namespace window_driver

//   windows_window_test PROGRAM SCREENSHOT_FOLDER
int main(int argc, char** argv) {
    // Runs before the count check because it takes the GoogleTest flags it knows out of argc and
    // argv, so --gtest_filter does not count as an argument.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM SCREENSHOT_FOLDER\n", argv[0]);
        return 64;
    }
    window_driver::gProgram = argv[1];
    window_driver::gShots = argv[2];
    return RUN_ALL_TESTS();
}
