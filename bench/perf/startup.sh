#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up figures: the time from starting a program to the first paint of
# its window, as the X server sees it, and its resident memory and threads one
# second later, for our window and two references built alongside it (one
# label; the same widgets as ours), side by side and interleaved, each round
# in another order. Prints min and median of each, and the median of the
# per-round ratios. Also the libraries our window needs.
#
#   bench/perf/startup.sh [BUILD_DIR (build/default)] [ROUNDS (21)]
# Needs Xvfb (started here on a free display; no window manager).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/default}
rounds=${2:-21}
ours=$build/app/gbt4334
minimal=$build/bench/perf/perf_ref_minimal
shape=$build/bench/perf/perf_ref_shape
probe=$build/bench/perf/perf_first_paint
for program in "$ours" "$minimal" "$shape" "$probe"; do
    [ -x "$program" ] || { echo "missing $program: build the benchmarks first" >&2; exit 1; }
done

work=$(mktemp -d)
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work
exec 3>&-

names=(ours shape minimal)
declare -A command=([ours]=$ours [shape]=$shape [minimal]=$minimal)
# One round untimed: the file cache and fontconfig's cache warm up.
for name in "${names[@]}"; do "$probe" "${command[$name]}" > /dev/null; done
for round in $(seq "$rounds"); do
    for i in 0 1 2; do
        name=${names[$(( (round + i) % 3 ))]}
        echo "$round $name $("$probe" "${command[$name]}")"
    done
done > "$work/runs"

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $rounds rounds, interleaved"
awk '
    { split($3, p, "="); split($5, r, "="); split($6, t, "=")
      paint[$2, $1] = p[2] / 1000; rss[$2, $1] = r[2] / 1024; threads[$2] = t[2]; if ($1 > n) n = $1 }
    # Sorts v[1..m] in place (insertion sort: m is small).
    function sort(v, m,   i, k, x) {
        for (i = 2; i <= m; i++) { x = v[i]; for (k = i - 1; k >= 1 && v[k] > x; k--) v[k + 1] = v[k]; v[k + 1] = x }
    }
    function median(v, m) { sort(v, m); return m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2 }
    function minimum(v, m) { sort(v, m); return v[1] }
    END {
        printf "%-8s %18s %18s %8s\n", "", "first paint ms", "RSS after 1 s MB", "threads"
        printf "%-8s %8s %9s %8s %9s\n", "", "min", "median", "min", "median"
        split("ours shape minimal", names, " ")
        for (k = 1; k <= 3; k++) {
            name = names[k]
            for (i = 1; i <= n; i++) { a[i] = paint[name, i]; b[i] = rss[name, i] }
            printf "%-8s %8.1f %9.1f %8.1f %9.1f %8d\n", name, minimum(a, n), median(a, n), minimum(b, n), median(b, n), threads[name]
        }
        for (i = 1; i <= n; i++) { a[i] = paint["ours", i] / paint["shape", i]; b[i] = rss["ours", i] / rss["shape", i] }
        printf "median of per-round ratios, ours / same shape: first paint %.3f, RSS %.3f (goal <= 1.10)\n", median(a, n), median(b, n)
        for (i = 1; i <= n; i++) { a[i] = paint["ours", i] / paint["minimal", i]; b[i] = rss["ours", i] / rss["minimal", i] }
        printf "median of per-round ratios, ours / one label:  first paint %.3f, RSS %.3f\n", median(a, n), median(b, n)
    }' "$work/runs"

needed=$(readelf -d "$ours" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
echo "libraries our window needs: $needed"
extra=$(echo "$needed" | tr ' ' '\n' | grep -vE '^(libQt6(Core|Gui|Widgets)\.so\.6|libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6)?$' || true)
if [ -n "$extra" ]; then echo "beyond Qt Core, Gui, Widgets and the C and C++ runtimes: $extra"; else echo "nothing beyond Qt Core, Gui, Widgets and the C and C++ runtimes"; fi
