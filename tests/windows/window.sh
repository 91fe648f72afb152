#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window program under Wine on the X server tests/with-xvfb.sh gives it,
# driven by the window test:
#   window.sh path/to/wine.sh PREFIX DRIVER.exe PROGRAM.exe SCREENSHOT_FOLDER [SETUP [DRIVER_ARGS...]]
#
# SETUP, if given and not empty, is a script run as `SETUP path/to/wine.sh
# PREFIX` once, when the prefix is made: the settings a test needs in its own
# prefix (a theme, a DPI, regional settings). DRIVER_ARGS go to the driver
# (--gtest_filter=...).
#
# A prefix of its own: its Wine server must be started on this X server, and
# it is stopped again when the driver ends. Debian's Wine does not load its
# own fonts from its share folder, so they are copied into the prefix (but the
# bold Tahoma, whose bold is not bold: Wine synthesises a better one); the
# Chinese texts need a font with their glyphs in place of the ones Windows
# would link.
set -euo pipefail
wine=$1
prefix=$2
driver=$3
program=$4
shots=$5
setup=${6:-}
shift $(($# < 6 ? $# : 6))
[ -n "${DISPLAY:-}" ] || { echo "$0: no X server (run under tests/with-xvfb.sh)" >&2; exit 1; }
mkdir -p "$shots"

# A server left from a run that was killed would still talk to that run's X
# server: stop it first.
"$wine" "$prefix" --stop
"$wine" "$prefix" --start
trap '"$wine" "$prefix" --stop' EXIT

marker=$prefix/.gbt4334-window-fonts
if [ ! -e "$marker" ]; then
    fonts=$prefix/drive_c/windows/Fonts
    mkdir -p "$fonts"
    find /usr/share/wine/fonts -maxdepth 1 -name '*.ttf' ! -name tahomabd.ttf -exec cp -f {} "$fonts/" \;
    for face in SimSun 'MS UI Gothic' PMingLiU; do
        "$wine" "$prefix" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
            /d 'WenQuanYi Micro Hei' /f > /dev/null 2>&1
    done
    # Wine's virtual desktop, as large as the X screen: it draws the windows'
    # frames (without a window manager Wine draws none) and lets a closed box
    # go at once.
    "$wine" "$prefix" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f > /dev/null 2>&1
    "$wine" "$prefix" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f \
        > /dev/null 2>&1
    if [ -n "$setup" ]; then "$setup" "$wine" "$prefix"; fi
    # The desktop and Wine's other services were started before these
    # settings, and each Wine process reads them once, when it starts: start
    # them all again, so that the first run is like every later one.
    "$wine" "$prefix" --stop
    "$wine" "$prefix" --start
    touch "$marker"
fi

"$wine" "$prefix" "$driver" "$program" "$shots" "$@"
