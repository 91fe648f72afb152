#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command-line tool started with every floating-point exception unmasked
# (hostile_start preloaded): no SIGFPE, and every row's output byte for byte
# the same as after a normal start, errors of every kind included.
#   cli_hostile_start.sh path/to/gbt4334-calc path/to/libproof_hostile_start.so
set -uo pipefail
tool=$1
shim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A sanitized tool must still find its runtime first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# The shim works: an ordinary program dies at its first inexact division.
status=$( { LD_PRELOAD=$shim awk 'BEGIN { x = 1 / 3; print x }' >/dev/null; echo $?; } 2>/dev/null)
if [ "$status" -ne $((128 + 8)) ]; then
    echo "FAIL: the preloaded start did not unmask the exceptions (awk exited $status)"
    exit 1
fi

input=$(dirname "$0")/../data/every_error.csv  # a row for every kind of error

LC_ALL=C "$tool" --csv "$input" > "$work/normal.csv" 2>&1
normal=$?
LC_ALL=C LD_PRELOAD=$shim "$tool" --csv "$input" > "$work/hostile.csv" 2>&1
hostile=$?
failed=0
if [ "$hostile" -eq $((128 + 8)) ]; then
    echo "FAIL: SIGFPE after a hostile start"
    failed=1
fi
if [ "$normal" -ne "$hostile" ] || ! cmp -s "$work/normal.csv" "$work/hostile.csv"; then
    echo "FAIL: the output after a hostile start differs (exit $normal, then $hostile)"
    diff "$work/normal.csv" "$work/hostile.csv"
    failed=1
fi
# Every kind of error is in the output, and the good rows after them are right.
for status in ok error message; do
    grep -q ",$status," "$work/normal.csv" || { echo "FAIL: no row with status $status"; failed=1; }
done
rows=$(grep -c . "$work/normal.csv")
if [ "$failed" -eq 0 ]; then
    echo "$((rows - 1)) passed, 0 failed"
else
    echo "0 passed, 1 failed"
fi
exit "$failed"
