#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Linux on ARM64: the core and the command-line tool cross-built with GCC for
# AArch64 and tested under qemu (their tests and the .deb of the tool), then
# the tool under qemu against the native x86-64 tool of the ci build on rows of
# every kind: the same bytes and the same exit status.
#   .ci/test.d/arm64.sh [ROWS]    ROWS per batch, two batches (default 60000)
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$(date +%s)
rows=${1:-60000}
cmake --preset arm64
cmake --build --preset arm64
ctest --preset arm64 -j "$(nproc)"
echo "ARM64 build and tests under qemu: $(($(date +%s) - start)) s"

native=build/ci/cli/gbt4334-calc
# The AArch64 tool under qemu, through the script the build writes beside it.
arm64=build/arm64/cli/gbt4334-calc-emulated
# The test command builds ci first; on its own the script builds the native tool.
[ -x "$native" ] || { cmake --preset ci > /dev/null && cmake --build build/ci --target gbt4334-calc; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail=0
# Runs both tools on one batch with the given options; compares bytes and status.
compare() {
    local name=$1 input=$2 status_native=0 status_arm64=0
    shift 2
    env -i LC_ALL=C "$native" "$@" "$input" > "$work/$name.native" 2> "$work/$name.native.err" || status_native=$?
    env -i LC_ALL=C "$arm64" "$@" "$input" > "$work/$name.arm64" 2> "$work/$name.arm64.err" || status_arm64=$?
    local lines
    lines=$(($(wc -l < "$work/$name.native") - 1))
    if [ "$status_native" != "$status_arm64" ]; then
        echo "$name: exit status $status_native on x86-64, $status_arm64 under qemu" >&2
        fail=1
    elif ! cmp "$work/$name.native" "$work/$name.arm64" >&2 || ! cmp "$work/$name.native.err" "$work/$name.arm64.err" >&2; then
        echo "$name: the outputs differ" >&2
        fail=1
    else
        echo "$name: $lines rows, identical bytes, exit status $status_native on both"
        # Every status in the batch, so that the comparison covers them all.
        for status in ok message error bad_row; do
            grep -q ",$status,\|;$status;" "$work/$name.native" || { echo "$name: no row of status $status" >&2; fail=1; }
        done
    fi
}
diff_start=$(date +%s)
tests/cli/varied_rows.sh "$rows" 1 both > "$work/both.csv"
tests/cli/varied_rows.sh "$rows" 2 one , ";" > "$work/one.csv"
compare both "$work/both.csv" --csv --details
compare one "$work/one.csv" --csv --delimiter=";" --decimal-separator=,
echo "Differential, the tool under qemu against x86-64: $(($(date +%s) - diff_start)) s"
echo "ARM64 in all: $(($(date +%s) - start)) s"
exit "$fail"
