#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Figures of the Windows tool under Wine next to the Linux tool: the batch per
# row (the slope between a small and a large batch, so start-up does not
# count) and the cost of starting one process. Figures, not a test: run it by
# hand on a quiet machine, after building the ci and windows presets.
#   bench/perf/wine_figures.sh [LINUX_BUILD (build/ci)] [WINDOWS_BUILD (build/windows)] [STARTS (50)]
set -euo pipefail
cd "$(dirname "$0")/../.."
linux=${1:-build/ci}/cli/gbt4334-calc
windows_build=${2:-build/windows}
windows=$windows_build/cli/gbt4334-calc.exe
starts=${3:-50}
wine="cmake/wine.sh $windows_build/wineprefix"
for program in "$linux" "$windows"; do
    [ -x "$program" ] || { echo "missing $program: build the ci and windows presets first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"; $wine --stop' EXIT
$wine --start

seconds() { # runs the rest as a command, prints its wall time in seconds
    local start=$EPOCHREALTIME
    "$@" > /dev/null
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f", b - a }'
}

bench/perf/specimen_rows.sh 1000 > "$work/small.csv"
bench/perf/specimen_rows.sh 1000000 > "$work/large.csv"
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(wine --version 2>/dev/null)"
for side in linux windows; do
    if [ $side = linux ]; then run=("$linux"); else run=($wine "$windows"); fi
    small=$(seconds "${run[@]}" --csv "$work/small.csv")
    large=$(seconds "${run[@]}" --csv "$work/large.csv")
    # Start-up: the shortest run there is, many times.
    start=$EPOCHREALTIME
    for _ in $(seq "$starts"); do "${run[@]}" --version > /dev/null; done
    per_start=$(awk -v a="$start" -v b="$EPOCHREALTIME" -v n="$starts" 'BEGIN { printf "%.1f", (b - a) / n * 1000 }')
    awk -v side=$side -v s="$small" -v l="$large" -v p="$per_start" 'BEGIN {
        printf "%-8s batch 10^3 rows %.3f s, 10^6 rows %.3f s: %.2f us per row;  one start (--version) %s ms\n",
               side, s, l, (l - s) / 999000 * 1e6, p
    }'
done
