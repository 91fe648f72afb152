#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A field of a million characters through the command-line tool's batch: the
# error quotes the whole text, unshortened, and the tool goes on with the
# next row.
#   cli_giant_text.sh path/to/gbt4334-calc
set -uo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

giant=$(head -c 1000000 /dev/zero | tr '\0' '7')
giant="${giant:0:500000}x${giant:500001}"
{
    echo "id,od,wt,length,width,weight1,weight2,weight3,period1,period2"
    echo "giant,$giant,2,30,10,10.5,10.45,10.4,2,2"
    echo "next,25,2,30,10,10.5,10.45,10.4,2,2"
} > "$work/in.csv"
LC_ALL=C timeout 60 "$tool" --csv "$work/in.csv" > "$work/out.csv"
status=$?
expected="giant,,error,'$giant' is not a valid floating point value."
failed=0
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1 (a row failed)"; failed=1; }
if [ "$(sed -n 2p "$work/out.csv" | tr -d '\r')" != "$expected" ]; then
    echo "FAIL: the error does not quote the million characters whole"
    failed=1
fi
[ "$(sed -n 3p "$work/out.csv" | tr -d '\r')" = "next,31.46/31.46,ok," ] || { echo "FAIL: the next row"; failed=1; }
if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$failed"
