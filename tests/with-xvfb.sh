#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X server of its own and ends the server after it.
# Xvfb chooses a free display itself and names it once it accepts clients
# (-displayfd), so tests that run side by side never race for a display
# number and nothing waits a fixed time for the server to come up.
#
#   tests/with-xvfb.sh [-s "Xvfb options"] COMMAND [ARGUMENT...]
# Default options: -screen 0 1024x768x24. Exits with the command's status.
set -euo pipefail
options=(-screen 0 1024x768x24)
if [ "${1:-}" = -s ]; then
    read -r -a options <<< "$2"
    shift 2
fi
work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2> /dev/null || true; wait "$xvfb" 2> /dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp "${options[@]}" 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
# The number comes when the server is ready; if the server fails, the pipe
# closes with nothing in it. A generous limit, for a machine under load.
display=
read -r -t 300 display < "$work/display" || true
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
status=0
DISPLAY=:$display "$@" || status=$?
exit "$status"
