#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes a CSV batch of N rows of every kind to standard output, for comparing
# two builds of the tool byte for byte: valid specimens with long and short
# decimals and exponents, each message (an empty field, too wide a strip),
# each error (texts that are no number, out of range, division by zero,
# invalid operations, overflow), blanks around numbers, quoted delimiters,
# long texts and rows of the wrong length. The same rows for the same seed.
#   tests/cli/varied_rows.sh N SEED [both|one] [SEPARATOR DELIMITER]
# "both" (the default) writes an id and the sensitized columns too; "one" the
# nine fields alone. SEPARATOR (default ".") and DELIMITER (default ",") are
# the decimal separator and the field delimiter the rows are written with.
set -euo pipefail
awk -v n="${1:?usage: $0 rows seed [both|one] [separator delimiter]}" -v seed="${2:?seed}" \
    -v shape="${3:-both}" -v sep="${4:-.}" -v dl="${5:-,}" '
function digits(k,    s, i) { s = ""; for (i = 0; i < k; i++) s = s int(10 * rand()); return s }
function pick(list,    a, m) { m = split(list, a, "|"); return a[1 + int(m * rand())] }
# A decimal near v, written with 0 to 12 fraction digits and now and then an
# exponent or a long tail of digits.
function dec(v,    r, t, p) {
    r = rand()
    if (r < 0.05) t = sprintf("%.0f", v) sep
    else if (r < 0.10) t = sprintf("%.3e", v)
    else if (r < 0.15) t = sprintf("%.6f", v) digits(20 + int(30 * rand()))
    else { p = int(13 * rand()); t = sprintf("%." p "f", v) }
    gsub(/\./, sep, t)
    return t
}
function quote(t) { gsub(/"/, "\"\"", t); return "\"" t "\"" }
# A field that the reader rejects, or a value at an edge of the ranges.
function odd(    r) {
    r = int(16 * rand())
    if (r == 0) return ""
    if (r == 1) return quote(" ")
    if (r == 2) return "abc"
    if (r == 3) return "1e5000"
    if (r == 4) return "--1"
    if (r == 5) return "0x10"
    if (r == 6) return sep
    if (r == 7) return "-" sep
    if (r == 8) return "1e"
    if (r == 9) return "1e+"
    if (r == 10) return "1e39"
    if (r == 11) return "1e-4000"
    if (r == 12) return quote("1" (sep == "," ? "." : ",") "5")
    if (r == 13) return quote(" 12" sep "5 ")
    if (r == 14) return "0"
    return digits(300 + int(300 * rand()))
}
# Nine fields of one specimen: od, wt, length, width, weight1..3, period1, period2.
function specimen(    r, od, wt, len, w, m, f, i, k) {
    r = rand()
    od = 6 + 60 * rand(); wt = 0.5 + od / 8 * rand(); len = 10 + 50 * rand()
    w = (od - 2 * wt) * (r < 0.05 ? 1.2 : rand())   # now and then wider than the bore
    m = 1 + 50 * rand()
    f[1] = dec(od); f[2] = dec(wt); f[3] = dec(len); f[4] = dec(w)
    f[5] = dec(m); f[6] = dec(m - 0.1 * rand()); f[7] = dec(m - 0.2 * rand())
    f[8] = dec(1 + 100 * rand()); f[9] = dec(1 + 100 * rand())
    if (r >= 0.05 && r < 0.08) f[8] = "0"                       # division by zero
    if (r >= 0.08 && r < 0.10) { f[5] = "0"; f[6] = "0"; f[7] = "0"; f[8] = "0"; f[9] = "0" }
    if (r >= 0.10 && r < 0.12) f[5] = "3" sep "4e38"             # a rate beyond float
    if (r >= 0.12 && r < 0.14) f[2] = dec(od)                    # wall as thick as the tube
    if (r >= 0.14 && r < 0.17) f[1 + int(9 * rand())] = "-" f[1 + int(9 * rand())]
    if (r >= 0.17 && r < 0.35) { k = 1 + int(2 * rand()); for (i = 0; i < k; i++) f[1 + int(9 * rand())] = odd() }
    return f[1] dl f[2] dl f[3] dl f[4] dl f[5] dl f[6] dl f[7] dl f[8] dl f[9]
}
BEGIN {
    srand(seed)
    head = "od,wt,length,width,weight1,weight2,weight3,period1,period2"
    if (shape == "both") head = "id," head ",add_od,add_wt,add_length,add_width,add_weight1,add_weight2,add_weight3,add_period1,add_period2"
    gsub(/,/, dl, head)
    print head
    for (row = 0; row < n; row++) {
        r = rand()
        if (r < 0.02) { print specimen() dl "1"; continue }             # a field too many
        if (r < 0.03) { print "1" dl "2"; continue }                     # too few
        if (r < 0.035) { print ""; continue }                            # an empty line
        if (r < 0.04) { print "\"S" row "\"x" dl specimen(); continue }  # text after a closing quote
        line = specimen()
        if (shape == "both") {
            id = (rand() < 0.05) ? quote("long " digits(200) " \"quoted\"" dl " 样品") : "S" row
            line = id dl line dl specimen()
        }
        print line
    }
}'
