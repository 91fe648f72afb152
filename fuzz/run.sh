#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A long fuzz run: builds the libFuzzer targets (the fuzz preset: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for the given
# number of seconds (default 600). New inputs go to build/fuzz/corpus/<target>;
# the committed seeds in fuzz/corpus/<target> are only read. A failing input is
# saved as build/fuzz/crash-*; replay it with build/fuzz/fuzz/<target> FILE.
#
#   fuzz/run.sh 600              every target, ten minutes each
#   fuzz/run.sh 3600 reader      the reader alone, one hour
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(reader writer csv arcsin)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in "${targets[@]}"; do
    binary=build/fuzz/fuzz/fuzz_$target
    [ -x "$binary" ] || { echo "no target fuzz_$target"; continue; }
    mkdir -p "build/fuzz/corpus/$target"
    dict=()
    [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
    echo "== fuzz_$target for ${seconds}s"
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -artifact_prefix=build/fuzz/ \
        "${dict[@]}" "build/fuzz/corpus/$target" "fuzz/corpus/$target"
done
