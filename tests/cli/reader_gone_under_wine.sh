#!/bin/sh
# SPDX-License-Identifier: MIT
# The Windows tool writing into a Linux pipe whose reader has gone, as in
# "wine gbt4334-calc.exe --csv < rows.csv | head -c 100": Wine fails the write
# with ERROR_PIPE_NOT_CONNECTED, which must read as the closed pipe it is.
#   reader_gone_under_wine.sh WINE_SH PREFIX TOOL
set -eu
[ $# -eq 3 ] || { echo "usage: $0 WINE_SH PREFIX TOOL" >&2; exit 64; }
wine=$1 prefix=$2 tool=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Far more results than a pipe holds: the tool is still writing when the reader goes.
echo 'id,od,wt,length,width,weight1,weight2,weight3,period1,period2' > "$dir/rows.csv"
yes 'A,25,2,30,10,10.5,10.45,10.4,2,2' | head -n 200000 >> "$dir/rows.csv"

{ status=0; "$wine" "$prefix" "$tool" --csv < "$dir/rows.csv" 2> "$dir/err" || status=$?; echo "$status" > "$dir/status"; } |
    head -c 100 > /dev/null

expected='gbt4334-calc: write error: Broken pipe'
if [ "$(cat "$dir/status")" != 74 ] || [ "$(cat "$dir/err")" != "$expected" ]; then
    echo "expected status 74 and \"$expected\"; got status $(cat "$dir/status") and:" >&2
    cat "$dir/err" >&2
    exit 1
fi
echo "status 74, \"$expected\""
