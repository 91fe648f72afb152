#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Command-line batch figures: time per row and peak resident memory of
# gbt4334-calc --csv over 10^3 .. 10^6 rows of both specimens (18 fields, the
# sizes and weighings varying), the input from a file. The time per row is
# the slope between the smallest and the largest batch, so the start-up does
# not count; memory must stay flat.
#
#   bench/perf/cli_batch.sh [BUILD_DIR (build/default)]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/default}
tool=$build/cli/gbt4334-calc
measure=$build/bench/perf/perf_run_measured
for program in "$tool" "$measure"; do
    [ -x "$program" ] || { echo "missing $program: build the benchmarks first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
printf "%9s %10s %12s %14s\n" rows "input MB" "time s" "peak RSS MB"
for rows in 1000 10000 100000 1000000; do
    awk -v n="$rows" 'BEGIN {
        srand(7)
        print "id,od,wt,length,width,weight1,weight2,weight3,period1,period2," \
              "add_od,add_wt,add_length,add_width,add_weight1,add_weight2,add_weight3,add_period1,add_period2"
        for (i = 0; i < n; i++) {
            od = 20 + 40 * rand(); wt = 1 + 2 * rand(); w = 10 + 20 * rand()
            printf "S%d,%.2f,%.2f,30,%.2f,%.4f,%.4f,%.4f,24,48,%.2f,%.2f,30,%.2f,%.4f,%.4f,%.4f,24,48\n",
                   i, od, wt, (od - 2 * wt) * rand(), w, w - 0.05 * rand(), w - 0.1, od, wt, 10, w, w - 0.2, w - 0.4
        }
    }' > "$work/in.csv"
    # The best of three runs.
    best=
    for _ in 1 2 3; do
        result=$("$measure" "$work/in.csv" "$tool" --csv -)
        wall=$(echo "$result" | sed 's/.*wall_us=\([0-9]*\).*/\1/')
        if [ -z "$best" ] || [ "$wall" -lt "$(echo "$best" | sed 's/.*wall_us=\([0-9]*\).*/\1/')" ]; then best=$result; fi
    done
    echo "$rows $(wc -c < "$work/in.csv") $best"
done | awk '{ split($3, w, "="); split($4, r, "=")
              printf "%9d %10.1f %12.3f %14.1f\n", $1, $2 / 1e6, w[2] / 1e6, r[2] / 1024
              rows[NR] = $1; wall[NR] = w[2] }
            END { printf "per row (slope from 10^3 to 10^6 rows): %.2f us (goal <= 3)\n",
                         (wall[NR] - wall[1]) / (rows[NR] - rows[1]) }'
