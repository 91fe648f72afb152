#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's one source, gbt4334.svg, into what the builds use:
#   gbt4334-<N>.png  for each N of sizes.txt, the Linux icon theme's sizes and the
#                    window's icon;
#   gbt4334.ico      the Windows icon group MAINICON: for 16, 24, 32 and 48 pixels an
#                    8-bit image (256-colour palette, 1-bit mask) followed by a 32-bit
#                    one with alpha, every one an uncompressed bitmap.
# Usage: generate.sh [output folder]   (default: this folder)
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick) and icotool (icoutils).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "${1:-$here}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for n in $(grep -v '^#' "$here/sizes.txt"); do
    rsvg-convert --width "$n" --height "$n" --output "$out/gbt4334-$n.png" "$here/gbt4334.svg"
done

ico_args=()
for n in 16 24 32 48; do
    # The 8-bit image can only be fully opaque or fully transparent: cut the alpha at
    # half, make every transparent pixel black (the mask's XOR colour, so the screen
    # shows through unchanged) and keep at most 256 colours, without dithering so
    # that the small sizes stay clean.
    convert "$out/gbt4334-$n.png" -channel A -threshold 50% +channel \
        -background black -alpha background -dither None -colors 256 \
        -define png:exclude-chunks=date,time "$work/palette-$n.png"
    ico_args+=(--bit-depth=8 "$work/palette-$n.png" --bit-depth=32 "$out/gbt4334-$n.png")
done
# Without --raw, icotool stores every image as a bitmap with its AND mask, never as PNG.
icotool --create --output="$out/gbt4334.ico" "${ico_args[@]}"
