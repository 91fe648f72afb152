#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Valgrind's memcheck over the command-line tool's batch (a row for every
# kind of error, then a thousand specimens) and over window sessions driven
# through the window's test fixture on the offscreen platform (typing,
# calculating, the message and error boxes, clearing, a change of locale):
# no invalid access, no use of an undefined value, no leak. No suppression
# was needed for Qt or fontconfig on Debian 12; their one-time allocations
# stay reachable and are not leaks.
#
# Under valgrind the x87 computes at double precision only, so this run
# checks memory, never digits.
#   tests/proof/memcheck.sh [build folder, default build/ci]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/ci}
memcheck=(valgrind --quiet --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect,possible
          --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 --num-callers=40)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
run() { # name, command...
    local name=$1 status=0
    shift
    "${memcheck[@]}" --log-file="$work/$name.log" "$@" > "$work/$name.out" 2>&1 || status=$?
    if [ "$status" -eq 99 ] || [ -s "$work/$name.log" ]; then
        echo "FAIL: memcheck reports for $name:"
        cat "$work/$name.log"
        failed=1
    else
        echo "memcheck clean: $name"
    fi
}

tool=$build/cli/gbt4334-calc
if [ -x "$tool" ]; then
    cp tests/proof/data/every_error.csv "$work/batch.csv"
    awk 'BEGIN { srand(5); for (i = 0; i < 1000; i++)
        printf "S%d,%.2f,2,30,10,10.5,10.45,10.4,24,48,25,2,30,10,10.5,10.3,10.1,2,2\n", i, 25 + 10 * rand() }' \
        >> "$work/batch.csv"
    run cli_batch "$tool" --csv "$work/batch.csv"
fi
if [ -x "$build/tests/app/app_tests" ]; then
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 run window_sessions "$build/tests/app/app_tests" \
        --gtest_filter='SessionTest.*:BoxesTest.*'
fi
if [ -x "$build/tests/proof/proof_window_test" ]; then
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 run window_locale_change "$build/tests/proof/proof_window_test" \
        --gtest_filter='*LocaleChange*'
fi
if [ "$failed" -eq 0 ]; then echo "memcheck: 0 failed"; fi
exit "$failed"
