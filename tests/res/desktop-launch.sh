#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix, starts the window the way a desktop does - by
# the installed desktop entry's Exec line - on a virtual X server, and checks that the
# calculator's window appears with the program's icon.
# Usage: desktop-launch.sh <build folder> <application id> <programs, comma-separated> <caption>
# Exits 77 (skipped) when the window program is not built.
set -euo pipefail
build=$1 id=$2 caption=$4
if [[ ",$3," != *",gbt4334,"* ]]; then
    echo "the window program gbt4334 is not built"
    exit 77
fi

if [ -z "${GBT4334_ON_XVFB:-}" ]; then
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    cmake --install "$build" --prefix "$root/usr" > "$root/install.log"
    # An X server of its own, on a display no other test holds.
    status=0
    GBT4334_ON_XVFB=$root "$(dirname "$0")/../with-xvfb.sh" "$0" "$@" || status=$?
    exit "$status"
fi

# On the virtual display.
prefix=$GBT4334_ON_XVFB/usr
desktop=$prefix/share/applications/$id.desktop
# Field codes such as %f stand for files the program does not take.
read -r -a command < <(sed -n 's/^Exec=//p' "$desktop" | sed 's/ %[a-zA-Z]//g')
export PATH=$prefix/bin:$PATH XDG_RUNTIME_DIR=$GBT4334_ON_XVFB
"${command[@]}" > "$GBT4334_ON_XVFB/window.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Wait for the window itself, as long as a loaded machine may need: the program
# ending or the limit, not a fixed pause, ends the wait.
window=
limit=$((SECONDS + 120))
while [ "$SECONDS" -lt "$limit" ]; do
    window=$(xwininfo -root -tree | awk -v c="\"$caption\":" 'index($0, c) {print $1; exit}')
    [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
    kill -0 "$pid" 2>/dev/null || { echo "Exec=${command[*]} ended before showing a window" >&2; cat "$GBT4334_ON_XVFB/window.log" >&2; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "no window captioned \"$caption\" within 120 s" >&2; exit 1; }

fail=0
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || { echo "the window is not shown" >&2; fail=1; }
# _NET_WM_ICON lists each image as width, height, then its pixels: the window carries
# the program's icon at the small sizes a taskbar and a caption bar use.
sizes=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr ',' '\n' |
    awk '{v[++n] = $1 + 0} END {for (i = 1; i + 1 <= n; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1]}')
for n in 16 32 48; do
    grep -qx "${n}x$n" <<< "$sizes" || { echo "the window's icon has no ${n}x$n image (has: $(echo $sizes))" >&2; fail=1; }
done
[ "$fail" -eq 0 ] && echo "Exec=${command[*]} showed window $window \"$caption\" with icon images $(echo $sizes)"
exit "$fail"
