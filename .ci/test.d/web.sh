#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page: the core and the page built for WebAssembly with Emscripten
# (build/web), the core's tests under Node with the WebAssembly build against
# the native one and the package's contents (ctest), then the page in
# Chromium and Firefox (tests/web/run.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$(date +%s)
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
fi
cmake --preset web
cmake --build --preset web
ctest --preset web -j "$(nproc)"
echo "The site: $(du -sb build/web/site | cut -f1) bytes in build/web/site"
if [ -f tests/web/run.sh ]; then
    bash tests/web/run.sh build/web
fi
echo "Web build and tests: $(($(date +%s) - start)) s"
