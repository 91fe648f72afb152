#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows tool under Wine against the Linux tool, byte for byte: one large
# generated case table through --csv (good specimens of every size, every kind
# of message and error, Chinese texts, bad rows), the same table with a
# decimal comma and ";" between fields, and a few hundred --details single
# runs. Exit statuses, standard output and standard error must be identical.
#   differential.sh path/to/wine.sh PREFIX path/to/gbt4334-calc.exe path/to/linux/gbt4334-calc [ROWS] [DETAILS]
set -uo pipefail
wine=$1
prefix=$2
windows_tool=$3
linux_tool=$4
rows=${5:-100000}
details=${6:-300}
if [ ! -x "$linux_tool" ]; then
    echo "no Linux tool at $linux_tool: build the ci preset first (./dev.sh test does)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One row a line: the id, then 18 fields, separated by "|" (no field holds one).
awk -v n="$rows" 'BEGIN {
    srand(4334)
    bad[0] = "abc"; bad[1] = "二十五"; bad[2] = "1,5"; bad[3] = " "; bad[4] = "1e39"; bad[5] = "1e5000"
    bad[6] = "--1"; bad[7] = "２５"; bad[8] = "0x10"; bad[9] = "1e-50"; bad[10] = "-"; bad[11] = "."
    for (i = 0; i < n; i++) {
        od = 5 + int(rand() * 19500) / 100; wt = 0.1 + int(rand() * od * 25) / 100
        bore = od - 2 * wt; width = (rand() < 0.3) ? bore : int(rand() * bore * 100) / 100
        len = 5 + int(rand() * 9500) / 100
        w1 = 1 + int(rand() * 1000000) / 10000; w2 = w1 - int(rand() * 1000) / 10000; w3 = w2 - int(rand() * 1000) / 10000
        p1 = int(rand() * 96) / 2; p2 = int(rand() * 96) / 2
        split(sprintf("%s|%s|%s|%s|%s|%s|%s|%s|%s", od, wt, len, width, w1, w2, w3, p1, p2), f, "|")
        for (k = 1; k <= 9; k++) f[k + 9] = f[k]
        f[15] = w1 + 0.0005; f[16] = w2 - 0.01; f[17] = w3 - 0.02
        kind = int(rand() * 20)
        at = 1 + int(rand() * 18)
        if (kind == 1) f[at] = ""                                 # a message: a field is empty
        else if (kind == 2) f[at] = bad[int(rand() * 12)]         # not a number, overflow, odd texts
        else if (kind == 3) { f[4] = od; f[13] = od }             # a message: wider than the bore
        else if (kind == 4) f[8 + 9 * int(rand() * 2)] = 0        # division by zero or 0/0
        else if (kind == 5) { f[5] = 1e15; f[6] = 0; f[8] = 0.01 } # a rate too large to round
        else if (kind == 6) { f[14] = f[15] = f[16] = 10.4 }      # a ratio of zero
        else if (kind == 7) { f[1] = "1e20"; f[3] = "1e20"; f[4] = "1e19" } # an area beyond the float range
        line = "S" i
        last = (kind == 8) ? 9 + int(rand() * 9) : 18             # a bad row: too few fields
        for (k = 1; k <= last; k++) line = line "|" f[k]
        print line
    }
}' > "$work/table"

header="id,od,wt,length,width,weight1,weight2,weight3,period1,period2"
header="$header,add_od,add_wt,add_length,add_width,add_weight1,add_weight2,add_weight3,add_period1,add_period2"
# The table as CSV with "." and ",", and with "," as decimal separator and ";" between fields.
{ echo "$header"; tr '|' ',' < "$work/table"; } > "$work/point.csv"
{ echo "$header" | tr ',' ';'; tr '.|' ',;' < "$work/table"; } > "$work/comma.csv"

failed=0
# Runs both tools with the same arguments and standard input; compares everything.
compare() {
    local why=$1 input=$2
    shift 2
    "$linux_tool" "$@" < "$input" > "$work/linux.out" 2> "$work/linux.err"
    echo "exit $?" >> "$work/linux.err"
    "$wine" "$prefix" "$windows_tool" "$@" < "$input" > "$work/windows.out" 2> "$work/windows.err"
    echo "exit $?" >> "$work/windows.err"
    if ! cmp -s "$work/linux.out" "$work/windows.out" || ! cmp -s "$work/linux.err" "$work/windows.err"; then
        echo "FAIL: $why"
        diff <(head -c 100000 "$work/linux.out") <(head -c 100000 "$work/windows.out") | head -20
        diff "$work/linux.err" "$work/windows.err" | head -20
        failed=$((failed + 1))
    fi
}

compare "batch, decimal point" "$work/point.csv" --csv --decimal-separator=.
statuses=$(grep -o -E ',(ok|message|error|bad_row),' "$work/linux.out" | sort | uniq -c | tr -s ' \n,' ' ')
compare "batch, decimal comma and semicolons" "$work/comma.csv" --csv --delimiter=";" --decimal-separator=,
echo "$rows rows twice through --csv (statuses:$statuses)"

# Single runs with --details, one process each: the first rows of the table.
: > "$work/linux.details"
: > "$work/windows.details"
head -n "$details" "$work/table" > "$work/details"
while IFS='|' read -r -a fields; do
    unset 'fields[0]'
    for tool in linux windows; do
        if [ $tool = linux ]; then
            "$linux_tool" --details --decimal-separator=. -- "${fields[@]}" > "$work/out" 2>&1 </dev/null
        else
            "$wine" "$prefix" "$windows_tool" --details --decimal-separator=. -- "${fields[@]}" > "$work/out" 2>&1 </dev/null
        fi
        { echo "== ${#fields[@]} fields, exit $?"; cat "$work/out"; } >> "$work/$tool.details"
    done
done < "$work/details"
if ! cmp -s "$work/linux.details" "$work/windows.details"; then
    echo "FAIL: --details single runs"
    diff "$work/linux.details" "$work/windows.details" | head -20
    failed=$((failed + 1))
fi
echo "$details --details single runs ($(grep -c '^area=' "$work/linux.details") with an area)"

[ "$failed" -eq 0 ] && echo "no difference" || echo "$failed comparisons differ"
exit $((failed > 0))
