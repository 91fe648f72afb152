#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window started with every floating-point exception unmasked
# (hostile_start preloaded), offscreen: it must come up and keep running
# until it is stopped, not die of SIGFPE in the toolkit's start-up before
# the program has reset the environment.
#   app_hostile_start.sh path/to/gbt4334 path/to/libproof_hostile_start.so
set -uo pipefail
app=$1
shim=$2
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
QT_QPA_PLATFORM=offscreen LD_PRELOAD=$shim timeout -s TERM 3 "$app" 2>/dev/null
status=$?
case $status in
124) echo "1 passed, 0 failed" ;;
136) echo "FAIL: SIGFPE at start-up: the environment is reset too late"; echo "0 passed, 1 failed"; exit 1 ;;
*) echo "FAIL: the window ended with status $status"; echo "0 passed, 1 failed"; exit 1 ;;
esac
