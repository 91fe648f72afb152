#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the batch: generates N rows of both specimens, runs the tool on
# them and prints rows per second and the peak resident memory. A figure,
# not a test: run it by hand on a quiet machine.
#   tests/cli/measure_batch.sh build/default/cli/gbt4334-calc [N ...]
# Needs GNU time (Debian package "time") for the peak memory.
set -euo pipefail
tool=${1:?usage: $0 path/to/gbt4334-calc [rows ...]}
shift
[ $# -gt 0 ] || set -- 1000 1000000
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time: apt-get install time" >&2; exit 1; }
rows_of="$(dirname "$0")/../../bench/perf/specimen_rows.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for rows in "$@"; do
    "$rows_of" "$rows" > "$work/in.csv"
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$work/time" "$tool" --csv "$work/in.csv" > "$work/out.csv"
    end=$EPOCHREALTIME
    read -r kilobytes < "$work/time"
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
    out_rows=$(( $(wc -l < "$work/out.csv") - 1 ))
    [ "$out_rows" -eq "$rows" ] || { echo "expected $rows result rows, got $out_rows" >&2; exit 1; }
    awk -v n="$rows" -v s="$seconds" -v kb="$kilobytes" -v bytes="$(wc -c < "$work/in.csv")" 'BEGIN {
        printf "%8d rows  %6.1f MB in  %7.3f s  %9.0f rows/s  peak RSS %.1f MB\n",
               n, bytes / 1e6, s, (s > 0 ? n / s : 0), kb / 1024
    }'
done
