#!/bin/sh
# SPDX-License-Identifier: MIT
# The Windows tool under Wine on standard streams that Linux gave it, as a
# script run from a Linux shell does; the messages must be the Linux tool's:
#  - its output on a pipe whose reader has gone ("wine gbt4334-calc.exe --csv
#    < rows.csv | head -c 100"): Wine fails the write with
#    ERROR_PIPE_NOT_CONNECTED, which is a closed pipe;
#  - its standard input closed ("<&-"): Wine fails the read with
#    ERROR_INVALID_FUNCTION, which is a bad descriptor.
#   linux_streams_under_wine.sh WINE_SH PREFIX TOOL
set -eu
[ $# -eq 3 ] || { echo "usage: $0 WINE_SH PREFIX TOOL" >&2; exit 64; }
wine=$1 prefix=$2 tool=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
faults=0

# expect WHAT STATUS MESSAGE: compares with $dir/status and $dir/err.
expect() {
    if [ "$(cat "$dir/status")" = "$2" ] && [ "$(cat "$dir/err")" = "$3" ]; then
        echo "$1: status $2, \"$3\""
    else
        echo "$1: expected status $2 and \"$3\"; got status $(cat "$dir/status") and:" >&2
        cat "$dir/err" >&2
        faults=$((faults + 1))
    fi
}

# Far more results than a pipe holds: the tool is still writing when the reader goes.
echo 'id,od,wt,length,width,weight1,weight2,weight3,period1,period2' > "$dir/rows.csv"
yes 'A,25,2,30,10,10.5,10.45,10.4,2,2' | head -n 200000 >> "$dir/rows.csv"
{ status=0; "$wine" "$prefix" "$tool" --csv < "$dir/rows.csv" 2> "$dir/err" || status=$?; echo "$status" > "$dir/status"; } |
    head -c 100 > /dev/null
expect "a reader that has gone" 74 'gbt4334-calc: write error: Broken pipe'

status=0
"$wine" "$prefix" "$tool" --csv - <&- > /dev/null 2> "$dir/err" || status=$?
echo "$status" > "$dir/status"
expect "standard input closed" 74 'gbt4334-calc: read error: Bad file descriptor'

[ "$faults" -eq 0 ]
