#!/usr/bin/env bash
# The two commands of the quick start:
#   ./dev.sh run    install what is missing, build, open the calculator
#   ./dev.sh test   install what is missing, build, run every test
# The Debian packages each part needs are listed in .ci/packages/*.txt.
set -euo pipefail
cd "$(dirname "$0")"

usage() { echo "usage: $0 run|test" >&2; exit 64; }
[ $# -eq 1 ] || usage

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_missing() {
    local missing=() pkg
    for pkg in $(grep -hv '^\s*#' .ci/packages/*.txt | tr -s ' \n' '\n' | sort -u); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake --preset "$1"
    cmake --build --preset "$1"
}

case "$1" in
run)
    install_missing
    build default
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: DISPLAY and WAYLAND_DISPLAY are unset, so the window cannot open." >&2
        echo "Built build/default/app/gbt4334; run it from a desktop session." >&2
        exit 1
    fi
    exec build/default/app/gbt4334
    ;;
test)
    install_missing
    build ci
    ctest --preset ci -j "$(nproc)"
    for extra in .ci/test.d/*.sh; do
        [ -e "$extra" ] || continue
        echo "== $extra"
        bash "$extra"
    done
    ;;
*) usage ;;
esac
