#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (the sanitize preset, build/sanitize): any report fails it. Leaks are
# checked for our own code; lsan.supp names the one-time allocations of
# the libraries beneath us (fontconfig, Qt's platform plugins) that stay
# allocated until the process ends.
set -euo pipefail
cd "$(dirname "$0")/../.."
here=$PWD/tests/proof
# handle_sigfpe=0: the tests that expect a process to die of SIGFPE see it die so.
export ASAN_OPTIONS="handle_sigfpe=0:detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --preset sanitize
cmake --build --preset sanitize --parallel 2
ctest --preset sanitize --parallel 2 --timeout 1800
