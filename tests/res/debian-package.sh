#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the .deb with CPack and checks its control data and its contents, the
# documents among them, and runs the installed tool.
# Usage: debian-package.sh <build folder> <application id> <programs, comma-separated> <version> <maintainer>
#                          [<Debian architecture> [<launcher>...]]
# The architecture is the host's unless named; the launcher (an emulator and its
# arguments) starts a program built for another processor.
# With the window the package is gbt4334; with the tool alone, gbt4334-calc.
# Exits 77 (skipped) when neither program is built: a package without them is no use.
set -euo pipefail
build=$1 id=$2 version=$4 maintainer=$5
architecture=${6:-$(dpkg --print-architecture)}
launcher=("${@:7}")
IFS=, read -r -a programs <<< "$3"
if [ ${#programs[@]} -eq 0 ]; then
    echo "neither gbt4334 nor gbt4334-calc is built: no package to check"
    exit 77
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
window=no
[[ " ${programs[*]} " == *" gbt4334 "* ]] && window=yes
package=gbt4334
[ "$window" = yes ] || package=gbt4334-calc
deb=$out/${package}_${version}_${architecture}.deb
[ -f "$deb" ] || { echo "no $(basename "$deb")" >&2; ls "$out" >&2; exit 1; }

fail=0
complain() { echo "$*" >&2; fail=1; }
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = "$package" ] || complain "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || complain "Version: $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || complain "Architecture: $(field Architecture)"
[ "$(field Maintainer)" = "$maintainer" ] || complain "Maintainer: $(field Maintainer)"
[ "$(field Section)" = science ] || complain "Section: $(field Section)"
[ -n "$(field Description)" ] || complain "no Description"

# The names in Depends, without versions or alternatives.
depends=$(field Depends)
mapfile -t names < <(tr ',|' '\n\n' <<< "$depends" | sed 's/(.*//; s/[[:space:]]//g' | grep -v '^$')
# Every program links the C and C++ libraries; the window Qt and its fonts.
# Each by its plain name: never a cross package's or an architecture-qualified one.
[[ $depends != *-cross* && ! $depends =~ [a-z0-9]:[a-z] ]] || complain "Depends names a cross package: $depends"
needed=(libc6 libstdc++6)
[ "$window" = yes ] && needed+=(fonts-noto-cjk fonts-wine libqt6core6 libqt6gui6 libqt6widgets6)
for n in "${needed[@]}"; do
    printf '%s\n' "${names[@]}" | grep -qx -- "$n" || complain "Depends lacks $n: $depends"
done

# The contents: the installed tree under /usr.
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
desktop=("./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
         ./usr/share/icons/hicolor/scalable/apps/gbt4334.svg)
for n in 16 24 32 48 64 128 256; do desktop+=("./usr/share/icons/hicolor/${n}x${n}/apps/gbt4334.png"); done
# The desktop integration is the window's; without it, none.
wanted=()
if [ "$window" = yes ]; then
    wanted+=("${desktop[@]}")
else
    for d in "${desktop[@]}"; do
        ! grep -qxF -- "$d" <<< "$contents" || complain "the package of the tool alone has $d"
    done
fi
for p in "${programs[@]}"; do wanted+=("./usr/bin/$p"); done
doc=./usr/share/doc/gbt4334
guides=("$doc/user-guide.zh-CN.html" "$doc/user-guide.en.html")
wanted+=("$doc/copyright" "$doc/THIRD-PARTY-NOTICES" "${guides[@]}")
man_page=./usr/share/man/man1/gbt4334-calc.1.gz
[[ " ${programs[*]} " == *" gbt4334-calc "* ]] && wanted+=("$man_page")
for w in "${wanted[@]}"; do
    grep -qxF -- "$w" <<< "$contents" || complain "the package lacks $w"
done

# The documents open: the guides parse (pandoc writes well-formed XHTML) and
# are the whole guide; the man page renders without a warning; the copyright
# file is Debian's machine-readable format and quotes LICENSE.
root=$out/root
dpkg-deb -x "$deb" "$root"
source=$(cd "$(dirname "$0")/../.." && pwd)
for guide in "${guides[@]}"; do
    [ -f "$root/$guide" ] || continue
    xmllint --noout "$root/$guide" || complain "$guide does not parse"
    grep -q '此工具不适合试样宽度小于钢管内径的计算' "$root/$guide" || complain "$guide lacks the width message"
    grep -q 'src="data:image/png;base64,' "$root/$guide" || complain "$guide carries no screenshot"
done
if [ -f "$root/$man_page" ]; then
    rendered=$(MANWIDTH=80 man --warnings -l "$root/$man_page" 2> "$out/man.err") || complain "man -l $man_page failed"
    [ ! -s "$out/man.err" ] || complain "man -l $man_page: $(cat "$out/man.err")"
    for word in NAME SYNOPSIS OPTIONS --decimal-separator=C 'Exit status' user-guide.zh-CN.html; do
        grep -qF -- "$word" <<< "$rendered" || complain "the man page lacks $word"
    done
fi
copyright=$root/$doc/copyright
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        complain "copyright is not in the machine-readable format"
    # The licence's text as the file quotes it: one blank in front, " ." for an empty line.
    quoted=$(sed -n '/^License:/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')
    [ "$quoted" = "$(sed -n '/^Copyright (c)/,$p' "$source/LICENSE" | tail -n +3)" ] ||
        complain "copyright does not quote LICENSE"
fi
if [[ " ${programs[*]} " == *" gbt4334 "* ]]; then
    grep -q 'LGPL-3' "$root/$doc/THIRD-PARTY-NOTICES" || complain "THIRD-PARTY-NOTICES does not name Qt's licence"
else
    ! grep -q 'Qt' "$root/$doc/THIRD-PARTY-NOTICES" || complain "THIRD-PARTY-NOTICES names Qt, which the tool does not use"
fi
grep -q 'libstdc++6' "$root/$doc/THIRD-PARTY-NOTICES" || complain "THIRD-PARTY-NOTICES does not name GCC's run-time libraries"

# The installed tool runs: its version, and one calculation with a decimal
# comma (the arithmetic, the writer and the option together).
tool=$root/usr/bin/gbt4334-calc
if [ -f "$tool" ]; then
    shown=$(env -i LC_ALL=C "${launcher[@]}" "$tool" --version) || complain "the installed gbt4334-calc --version failed"
    [[ $shown == "gbt4334-calc $version"* ]] || complain "the installed gbt4334-calc --version says: $shown"
    rates=$(env -i LC_ALL=C "${launcher[@]}" "$tool" --decimal-separator=, 25 2 30 10 10,5 10,45 10,4 2 2) ||
        complain "the installed gbt4334-calc failed to calculate"
    [ "$rates" = "31,46/31,46" ] || complain "the installed gbt4334-calc calculates: $rates"
fi
[ "$fail" -eq 0 ] && echo "$(basename "$deb"): Depends: $depends"
exit "$fail"
