#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Setup of a Wine prefix (window.sh's SETUP) whose windows are top-level X
# windows, outside Wine's virtual desktop, so that the work area is the X
# root window's (tests/with-work-area.sh); and with no visual styles in
# effect, so that the message box is our own dialog.
#   outside_the_virtual_desktop.sh path/to/wine.sh PREFIX
set -euo pipefail
"$1" "$2" reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f > /dev/null 2>&1
"$(dirname "$0")/without_theme.sh" "$1" "$2"
