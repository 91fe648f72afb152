#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page's tests in Debian's Chromium and Firefox, driven by
# puppeteer-core (pinned in package-lock.json, installed with npm ci; it
# downloads no browser):
#   tests/web/run.sh [BUILD_DIR]      BUILD_DIR defaults to build/web
# The page is BUILD_DIR/site/index.html; the screenshots go to
# BUILD_DIR/screenshots/. WEB_BROWSERS and WEB_AREAS choose fewer tests (see
# run.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
build=$(mkdir -p "${1:-$source/build/web}" && cd "${1:-$source/build/web}" && pwd)
work=$build/web-tests
mkdir -p "$work"
start=$(date +%s)

# What the page must show, written from the window's description by the host
# compiler: the same C++ table the page is made from.
"${CXX:-c++}" -std=c++20 -O1 -I"$source" "$here/export_description.cpp" "$source/form/Queries.cpp" \
    -o "$work/export-description"
"$work/export-description" > "$work/description.json"

# Node's own packages carry npm; Debian's nodejs does not, so take Debian's npm
# where it is missing (not listed beside the browsers: it conflicts with Node's).
if ! command -v npm >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq --no-install-recommends npm; else sudo apt-get install -y -qq --no-install-recommends npm; fi
fi
if [ ! -f "$here/node_modules/.package-lock.json" ] || [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund)
fi

export WEB_SITE_PAGE=$build/site/index.html WEB_DESCRIPTION=$work/description.json WEB_SCREENSHOTS=$build/screenshots
[ -f "$WEB_SITE_PAGE" ] || { echo "run.sh: no page at $WEB_SITE_PAGE (cmake --build --preset web)" >&2; exit 1; }
status=0
node --test "$here/run.mjs" || status=$?
echo "web page tests in Chromium and Firefox: $(($(date +%s) - start)) s"
exit "$status"
