#!/bin/sh
# SPDX-License-Identifier: MIT
# The setup of a Wine prefix at another density than 96 pixels per inch, the
# one GBT4334_WINDOW_DPI names (the window test reads the same variable):
#   GBT4334_WINDOW_DPI=144 dpi.sh path/to/wine.sh PREFIX
# Wine reads the user's LogPixels, and the machine's where the user has none.
set -eu
dpi=${GBT4334_WINDOW_DPI:?"no density given"}
wine=$1
prefix=$2
"$wine" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null 2>&1
"$wine" "$prefix" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null 2>&1
# Every Wine process reads the density once, when it starts: window.sh starts
# the prefix's services again after this setup.
