#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the screenshots of the README and the user guides, docs/images/*.png,
# from those the Windows window's test saves: it runs that test under Wine,
# then copies, crops and joins its pictures. Run it after a change to the
# window, and commit what it writes.
#
#   docs/screenshots.sh [WINDOWS_BUILD (build/windows)]
#
# Needs a built windows preset and ImageMagick's convert (.ci/packages/res.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
shots=$build/tests/windows/screenshots
images=docs/images

ctest --test-dir "$build" -R '^windows\.window$' --output-on-failure
for shot in window-compact window-session message-box-task-dialog error-box; do
    [ -f "$shots/$shot.png" ] || { echo "$0: the window test saved no $shot.png" >&2; exit 1; }
done

# -strip: no date or other metadata, so that the same pixels give the same file.
mkdir -p "$images"
convert "$shots/window-compact.png" -strip "PNG24:$images/window-compact.png"
convert "$shots/window-session.png" -strip "PNG24:$images/window-expanded.png"
convert "$shots/message-box-task-dialog.png" -strip "PNG24:$images/message-box.png"
convert "$shots/error-box.png" -strip "PNG24:$images/error-box.png"
# The results: the rows of both rate fields and the ratio, from the worked session.
convert "$shots/window-session.png" -crop 483x136+0+193 +repage -strip "PNG24:$images/window-result-fields.png"
# Both views side by side, top-aligned, for the README.
convert "$shots/window-compact.png" -size 16x1 xc:white "$shots/window-session.png" \
    -background white -gravity north +append -strip "PNG24:$images/both-views.png"
ls -l "$images"
