#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks the tree against what a
# distribution expects: the programs, the desktop entry, the metainfo, the icon at
# every size and the documents, and nothing else.
# Usage: install-tree.sh <build folder> <application id> <programs, comma-separated> <version>
set -euo pipefail
build=$1 id=$2 version=$4
IFS=, read -r -a programs <<< "$3"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" > "$root/install.log"

fail=0
complain() { echo "$*" >&2; fail=1; }

sizes=(16 24 32 48 64 128 256)
# The desktop integration is the window's: a build of the tool alone has none.
expected=()
if [[ " ${programs[*]} " == *" gbt4334 "* ]]; then
    expected+=(
        "share/applications/$id.desktop"
        "share/metainfo/$id.metainfo.xml"
        share/icons/hicolor/scalable/apps/gbt4334.svg
    )
    for n in "${sizes[@]}"; do expected+=("share/icons/hicolor/${n}x${n}/apps/gbt4334.png"); done
fi
for p in "${programs[@]}"; do expected+=("bin/$p"); done
# The documents: the user guides, the licence and the notices; the tool's man page.
for doc in copyright THIRD-PARTY-NOTICES user-guide.zh-CN.html user-guide.en.html; do
    expected+=("share/doc/gbt4334/$doc")
done
[[ " ${programs[*]} " == *" gbt4334-calc "* ]] && expected+=(share/man/man1/gbt4334-calc.1.gz)

# Exactly the expected files.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) >&2 ||
    complain "the installed files differ from the expected ones (< expected, > installed)"

for p in "${programs[@]}"; do
    [ -x "$prefix/bin/$p" ] || complain "bin/$p is not executable"
done

# Each theme PNG is as wide and as high as its folder says (IHDR: bytes 16-23).
for n in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${n}x${n}/apps/gbt4334.png
    [ -f "$png" ] || continue
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$n $n" ] || complain "the ${n}x${n} icon is ${w}x${h}"
done

# The desktop entry starts the installed window program and names the installed icon.
desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || complain "Icon=$icon is not installed"
    if [[ " ${programs[*]} " == *" gbt4334 "* ]]; then
        [ -x "$prefix/bin/$exec_program" ] || complain "Exec=$exec_program is not installed"
    fi
    "$(dirname "$0")/run-silent.sh" desktop-file-validate "$desktop" || complain "desktop-file-validate"
fi

# The metainfo as installed: its release is this version, and AppStream's check of the
# whole tree finds the desktop entry it launches.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    grep -q "<release version=\"$version\"" "$metainfo" || complain "the metainfo's release is not $version"
    appstreamcli validate-tree --no-net --pedantic --strict --override=cid-maybe-not-rdns=pedantic "$root" >&2 ||
        complain "appstreamcli validate-tree"
fi

# The installed command-line tool runs and reports this version.
if [[ " ${programs[*]} " == *" gbt4334-calc "* ]]; then
    "$prefix/bin/gbt4334-calc" --version | grep -qF "$version" || complain "gbt4334-calc --version does not print $version"
fi

[ "$fail" -eq 0 ] && echo "installed tree: ${#expected[@]} files as expected"
exit "$fail"
