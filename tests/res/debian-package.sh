#!/usr/bin/env bash
# Makes the .deb with CPack and checks its control data and its contents.
# Usage: debian-package.sh <build folder> <application id> <programs, comma-separated> <version> <maintainer>
# Exits 77 (skipped) when neither program is built: a package without them is no use.
set -euo pipefail
build=$1 id=$2 version=$4 maintainer=$5
IFS=, read -r -a programs <<< "$3"
if [ ${#programs[@]} -eq 0 ]; then
    echo "neither gbt4334 nor gbt4334-calc is built: no package to check"
    exit 77
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
deb=$out/gbt4334_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $(basename "$deb")" >&2; ls "$out" >&2; exit 1; }

fail=0
complain() { echo "$*" >&2; fail=1; }
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = gbt4334 ] || complain "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || complain "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || complain "Architecture: $(field Architecture)"
[ "$(field Maintainer)" = "$maintainer" ] || complain "Maintainer: $(field Maintainer)"
[ "$(field Section)" = science ] || complain "Section: $(field Section)"
[ -n "$(field Description)" ] || complain "no Description"

# The names in Depends, without versions or alternatives.
depends=$(field Depends)
mapfile -t names < <(tr ',|' '\n\n' <<< "$depends" | sed 's/(.*//; s/[[:space:]]//g' | grep -v '^$')
needed=(fonts-noto-cjk fonts-wine)
for p in "${programs[@]}"; do
    case $p in
    gbt4334) needed+=(libqt6core6 libqt6gui6 libqt6widgets6) ;;
    gbt4334-calc) needed+=(libqt6core6) ;;
    esac
done
for n in "${needed[@]}"; do
    printf '%s\n' "${names[@]}" | grep -qx -- "$n" || complain "Depends lacks $n: $depends"
done

# The contents: the installed tree under /usr.
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
wanted=("./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
        ./usr/share/icons/hicolor/scalable/apps/gbt4334.svg)
for n in 16 24 32 48 64 128 256; do wanted+=("./usr/share/icons/hicolor/${n}x${n}/apps/gbt4334.png"); done
for p in "${programs[@]}"; do wanted+=("./usr/bin/$p"); done
for w in "${wanted[@]}"; do
    grep -qxF -- "$w" <<< "$contents" || complain "the package lacks $w"
done

[ "$fail" -eq 0 ] && echo "$(basename "$deb"): Depends: $depends"
exit "$fail"
