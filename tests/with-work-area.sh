#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on the X server of $DISPLAY (tests/with-xvfb.sh) with a work
# area that is not the whole screen, as a desktop's panels make it: the root
# window's _NET_WORKAREA, which Qt and Wine (outside its virtual desktop) read.
#   tests/with-work-area.sh LEFT TOP WIDTH HEIGHT COMMAND [ARGUMENT...]
# Exits with the command's status.
set -euo pipefail
[ $# -ge 5 ] || { echo "usage: $0 LEFT TOP WIDTH HEIGHT COMMAND [ARGUMENT...]" >&2; exit 64; }
[ -n "${DISPLAY:-}" ] || { echo "$0: no X server (run under tests/with-xvfb.sh)" >&2; exit 1; }
area="$1, $2, $3, $4"
shift 4
# Xvfb resets itself, root properties and all, when its last client goes:
# a client of ours stays connected for as long as the command runs.
xprop -root -spy > /dev/null &
holder=$!
trap 'kill "$holder" 2> /dev/null || true; wait "$holder" 2> /dev/null || true' EXIT
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area"
# Set when the server reads it back (the holder is connected by then).
for _ in $(seq 300); do
    xprop -root _NET_WORKAREA | grep -q "= $area\$" && break
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area"
done
xprop -root _NET_WORKAREA | grep -q "= $area\$" || { echo "$0: _NET_WORKAREA not set" >&2; exit 1; }
status=0
"$@" || status=$?
exit "$status"
