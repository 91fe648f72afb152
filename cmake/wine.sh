#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in a private prefix, the project's one way
# of starting Wine:
#   wine.sh PREFIX --start          make the prefix and start its persistent server
#   wine.sh PREFIX --stop           stop that server
#   wine.sh PREFIX PROGRAM ARGS...  run PROGRAM (starting the prefix first if needed)
#
# Every Wine process runs with WINEDEBUG=-all (Wine's own fixme: lines would
# mix into the program's standard error) and without the menu builder, Mono
# and Gecko (which would write into the home folder or offer an installation).
# The server is started persistent (-p) and stays until --stop: a server that
# exits when idle races the next process ("wine client error: recvmsg").
# wineboot and the server get /dev/null for all three streams: they leave
# background services behind that would hold a captured output open.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 PREFIX --start|--stop|PROGRAM [ARGS...]" >&2; exit 64; }

WINEPREFIX=$(realpath -m "$1")
shift
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree,mshtml='
# The prefix is 64-bit; Debian's wine64 alone has no 32-bit half.
export WINEARCH=win64

start() {
    mkdir -p "$WINEPREFIX"
    # One starter at a time; the lock is not handed on to the server or wineboot.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    # Status 0: a new server; 2: this prefix's server is already running.
    status=0
    wineserver -p </dev/null >/dev/null 2>&1 9>&- || status=$?
    case $status in
    0)
        # The first process of a new server starts Wine's services (and makes
        # the prefix the first time); they must not inherit our caller's output.
        wine wineboot -i </dev/null >/dev/null 2>&1 9>&-
        ;;
    2) ;;
    *) echo "$0: wineserver failed to start ($status)" >&2; exit 1 ;;
    esac
    exec 9>&-
}

case "$1" in
--start) start ;;
--stop)
    # -k ends the server and every Wine process of the prefix; -w waits for it.
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    ;;
*)
    start
    exec wine "$@"
    ;;
esac
