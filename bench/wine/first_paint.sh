#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start to first paint of gbt4334.exe under Wine against a minimal window of
# the same shape (bench/wine/ref_window.cpp), both in one run, interleaved.
# Figures, not a test: run it by hand on a quiet machine after building the
# windows preset.
#   bench/wine/first_paint.sh [WINDOWS_BUILD (build/windows)] [ROUNDS (20)] [OTHER.exe...]
# OTHER: further builds of gbt4334.exe (another commit's, say) to compare in
# the same run, each named by its file.
# On an X server of its own, in a Wine prefix of its own set up as the window
# tests' (Wine's fonts, Wine's virtual desktop of 1024 x 768, no theme).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/windows}
rounds=${2:-20}
shift $(($# < 2 ? $# : 2))
others=()
for other in "$@"; do others+=("$(realpath "$other")"); done
probe=$build/bench/wine/wine_first_paint.exe
reference=$build/bench/wine/wine_ref_window.exe
program=$build/win/gbt4334.exe
for file in "$probe" "$reference" "$program"; do
    [ -f "$file" ] || { echo "missing $file: build the windows preset first" >&2; exit 1; }
done
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(wine --version 2>/dev/null)"
LC_ALL=C tests/with-xvfb.sh -s "-screen 0 1024x768x24" tests/windows/window.sh cmake/wine.sh \
    "$build/wineprefix-bench" "$(realpath "$probe")" "$(realpath "$program")" "$build/bench/wine" "" \
    "$(realpath "$reference")" "$rounds" "${others[@]}"
