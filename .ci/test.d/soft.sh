#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core, the command-line tool and their tests on the software extended
# arithmetic (build/soft, Release): the same digits without the x87 unit. The
# tool's tests there run build/soft/cli/gbt4334-calc. No window, benchmarks or
# documents; the core's build without Qt, the installed tree, the packages and
# the resources do not depend on the arithmetic and are the main build's to check.
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$(date +%s)
cmake --preset soft
cmake --build --preset soft
ctest --preset soft -j "$(nproc)" --label-exclude '^(build|install|res)$'
echo "Software extended build and tests: $(($(date +%s) - start)) s"
