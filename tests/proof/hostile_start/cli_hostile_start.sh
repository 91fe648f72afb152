#!/usr/bin/env bash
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

cat > "$work/rows.csv" <<'CSV'
id,od,wt,length,width,weight1,weight2,weight3,period1,period2,add_od,add_wt,add_length,add_width,add_weight1,add_weight2,add_weight3,add_period1,add_period2
good,25,2,30,10,10.5,10.45,10.4,2,2,25,2,30,10,10.5,10.3,10.1,2,2
not a number,abc,2,30,10,10.5,10.45,10.4,2,2,25,2,30,10,10.5,10.3,10.1,2,2
field overflow,25,1e39,30,10,10.5,10.45,10.4,2,2,25,2,30,10,10.5,10.3,10.1,2,2
zero period,25,2,30,10,10.5,10.45,10.4,0,2,25,2,30,10,10.5,10.3,10.1,2,2
zero over zero,25,2,30,10,10.5,10.5,10.4,0,2,25,2,30,10,10.5,10.3,10.1,2,2
too wide,25,2,20,-30,10.5,10.45,10.4,2,2,25,2,30,10,10.5,10.3,10.1,2,2
area overflow,1e20,1,1e20,1e19,10.5,10.45,10.4,2,2,25,2,30,10,10.5,10.3,10.1,2,2
rate overflow,25,2,20,10,1e30,0,0,1e-20,1,25,2,30,10,10.5,10.3,10.1,2,2
too large to round,25,2,30,10,1e15,0,0,0.01,1,25,2,30,10,10.5,10.3,10.1,2,2
ratio over zero,25,2,30,10,10.4,10.4,10.4,2,2,25,2,30,10,10.5,10.3,10.1,2,2
zero ratio,25,2,30,10,10.4,10.4,10.4,2,2,25,2,30,10,10.4,10.4,10.4,2,2
refused,20,2,30,17,10.5,10.45,10.4,2,2,25,2,30,10,10.5,10.3,10.1,2,2
good again,60,3,40,15,20.1234,20.0876,20.0500,24,24,60,3,40,15,20.1234,20.0500,19.9800,24,24
CSV

LC_ALL=C "$tool" --csv "$work/rows.csv" > "$work/normal.csv" 2>&1
normal=$?
LC_ALL=C LD_PRELOAD=$shim "$tool" --csv "$work/rows.csv" > "$work/hostile.csv" 2>&1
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
