#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The two commands of the quick start:
#   ./dev.sh run    install what is missing, build, open the calculator
#   ./dev.sh test   install what is missing, build, run every test
# The Debian packages each part needs are listed in .ci/packages/*.txt.
set -euo pipefail
cd "$(dirname "$0")"

usage() { echo "usage: $0 run|test" >&2; exit 64; }
[ $# -eq 1 ] || usage

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs the packages of the named lists (.ci/packages/NAME.txt) that are
# missing; with no names, those of every list.
install_missing() {
    local lists=() missing=() pkg name
    if [ $# -eq 0 ]; then lists=(.ci/packages/*.txt); else for name; do lists+=(".ci/packages/$name.txt"); done; fi
    for pkg in $(grep -hv '^\s*#' "${lists[@]}" | tr -s ' \n' '\n' | sort -u); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# A desktop session gives every program a private runtime folder; a root shell
# or a plain ssh login does not, and Qt then warns that it makes one itself.
# Give the window one as a session would: ours alone, mode 0700.
ensure_runtime_dir() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] && return
    local dir="${TMPDIR:-/tmp}/gbt4334-runtime-$(id -u)"
    mkdir -p -m 0700 "$dir" 2>/dev/null || true
    if [ ! -d "$dir" ] || [ -L "$dir" ] || [ ! -O "$dir" ]; then
        dir=$(mktemp -d)
    fi
    chmod 0700 "$dir"
    export XDG_RUNTIME_DIR="$dir"
}

build() {
    cmake --preset "$1" "${@:2}"
    cmake --build --preset "$1"
}

case "$1" in
run)
    # Only what the window needs: the build tools, Qt and the fonts; the
    # window's own preset builds the program and what it links, nothing else.
    install_missing core cli app
    # Configure quietly: Qt's package files report optional parts they did not
    # find, which reads like an error to a newcomer.
    build app --log-level=WARNING
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: DISPLAY and WAYLAND_DISPLAY are unset, so the window cannot open." >&2
        echo "Built build/app/app/gbt4334; run it from a desktop session." >&2
        exit 1
    fi
    ensure_runtime_dir
    exec build/app/app/gbt4334
    ;;
test)
    install_missing
    # Each step says how long it took, so that a slow one shows in CI's log.
    build ci
    ctest --preset ci -j "$(nproc)"
    echo "== installing, the ci build and its tests: $SECONDS s"
    for extra in .ci/test.d/*.sh; do
        [ -e "$extra" ] || continue
        echo "== $extra"
        step=$SECONDS
        bash "$extra"
        echo "== $extra: $((SECONDS - step)) s"
    done
    echo "== every test: $SECONDS s"
    ;;
*) usage ;;
esac
