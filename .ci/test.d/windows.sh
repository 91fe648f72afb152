#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows programs: the core and the command-line tool cross-built with
# MinGW-w64 and tested under Wine, in a Wine prefix of the build's own
# (build/windows/wineprefix).
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$(date +%s)
cmake --preset windows
cmake --build --preset windows
ctest --preset windows -j "$(nproc)"
echo "Windows build and tests under Wine: $(($(date +%s) - start)) s"
