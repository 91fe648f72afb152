#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Setup of a Wine prefix (window.sh's SETUP) in which no visual styles are in
# effect: Wine makes every new prefix with its Light theme active, so this
# turns the theme off, as choosing "(No Theme)" in winecfg does.
#   without_theme.sh path/to/wine.sh PREFIX
set -euo pipefail
"$1" "$2" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive /t REG_SZ /d 0 /f \
    > /dev/null 2>&1
