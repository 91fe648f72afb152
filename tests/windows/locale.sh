#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The decimal separator of the Windows tool under Wine, by both routes Windows
# has: the user's locale (under Wine from LC_ALL, LC_MESSAGES or LANG; there is
# no LC_NUMERIC on Windows) and the user's own decimal symbol in the regional
# settings (HKCU\Control Panel\International\sDecimal).
#   locale.sh path/to/wine.sh PREFIX path/to/gbt4334-calc.exe
#
# A process started under another locale than the prefix last saw rewrites
# every International value, sDecimal included; so these cases run in a
# prefix of their own, one process at a time.
set -uo pipefail
wine=$1
prefix=$2
tool=$3
"$wine" "$prefix" --start || exit 1
trap '"$wine" "$prefix" --stop' EXIT

failed=0
passed=0
# Runs the tool with exactly the given locale variables; compares status and output.
check() {
    local why=$1 environment=$2 expected=$3 status=$4
    shift 4
    local out code
    out=$(env -i PATH="$PATH" HOME="$HOME" $environment "$wine" "$prefix" "$tool" "$@" 2>&1)
    code=$?
    if [ "$out" != "$expected" ] || [ "$code" -ne "$status" ]; then
        echo "FAIL: $why: exit $code, output '$out' (expected $status, '$expected')"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}
point=(25 2 30 10 10.5 10.45 10.4 2 2)
comma=(25 2 30 10 10,5 10,45 10,4 2 2)

check "a comma locale reads and writes commas" "LC_ALL=de_DE.UTF-8" "31,46/31,46" 0 "${comma[@]}"
check "a comma locale rejects a point" "LC_ALL=de_DE.UTF-8" "'10.5' is not a valid floating point value." 2 "${point[@]}"
check "the option overrides the locale" "LC_ALL=de_DE.UTF-8" "31.46/31.46" 0 --decimal-separator=. "${point[@]}"
check "LANG alone" "LANG=de_DE.UTF-8" "31,46/31,46" 0 "${comma[@]}"
check "LC_MESSAGES over LANG" "LANG=C LC_MESSAGES=de_DE.UTF-8" "31,46/31,46" 0 "${comma[@]}"
check "LC_ALL over LANG" "LANG=de_DE.UTF-8 LC_ALL=C" "31.46/31.46" 0 "${point[@]}"
check "no LC_NUMERIC on Windows" "LANG=C LC_NUMERIC=de_DE.UTF-8" "31.46/31.46" 0 "${point[@]}"
check "a German-speaking locale with a point" "LC_ALL=de_CH.UTF-8" "31.46/31.46" 0 "${point[@]}"
check "no locale set at all" "" "31.46/31.46" 0 "${point[@]}"

# The user's own decimal symbol, set in the C locale and read in it.
international='HKCU\Control Panel\International'
symbol() { env -i PATH="$PATH" HOME="$HOME" LC_ALL=C "$wine" "$prefix" reg add "$international" /v sDecimal /t REG_SZ /d "$1" /f >/dev/null 2>&1; }
symbol ";"
check "the user's decimal symbol" "LC_ALL=C" "31;46/31;46" 0 25 2 30 10 "10;5" "10;45" "10;4" 2 2
symbol "<>"
check "a symbol of two characters gives a point" "LC_ALL=C" "31.46/31.46" 0 "${point[@]}"
symbol "."

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
