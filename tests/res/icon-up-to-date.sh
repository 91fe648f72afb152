#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed PNGs and .ico are what generate.sh renders from the committed SVG now:
# a change to the drawing that was not rendered again fails here.
# Usage: icon-up-to-date.sh <res/icon folder>
set -euo pipefail
icon_dir=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$icon_dir/generate.sh" "$fresh"
stale=0
for made in "$fresh"/*; do
    name=$(basename "$made")
    if ! cmp -s "$made" "$icon_dir/$name"; then
        echo "res/icon/$name differs from what generate.sh renders; run it and commit the result" >&2
        stale=1
    fi
done
exit "$stale"
