#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the larger icons, res/queue-SIZE.png from 48 pixels up, from the drawing
# res/queue.svg, and puts them with the small pictures into the Windows program's icon
# file, windows/Queue.ico. The small ones are not rendered: res/MAINICON.png, 32 x 32 in 16
# colours, is the original picture, and res/queue-16.png, -20.png and -24.png are drawn
# after it pixel by pixel in the same colours, as a rendering blurs the outlines at these
# sizes. MAINICON.png is the icon file's first picture, stored in 16 colours as it is; the
# 256 x 256 one is stored as PNG, as Windows Vista and later read it. The Windows installer's
# pictures come from the same drawing, as the 24-bit BMPs its pages take: the header's,
# windows/installer-header.bmp (150 x 57, the icon at 48 pixels on the header's white), and
# the first and last pages' side picture, windows/installer-side.bmp (164 x 314, the icon at
# 128 pixels before a pale wall, its floor running on to the picture's left edge). The icon's
# last customer stands half outside it, so the icon keeps to the pictures' right edge.
# usage: scripts/icons.sh   (commit the files it writes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" librsvg2-bin icoutils imagemagick

for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$root/res/queue-$size.png" "$root/res/queue.svg"
    echo "$root/res/queue-$size.png"
done
icotool --create --output="$root/windows/Queue.ico" "$root/res/MAINICON.png" \
    "$root"/res/queue-{16,20,24,48,64,128}.png --raw="$root/res/queue-256.png"
icotool --list "$root/windows/Queue.ico"
echo "$root/windows/Queue.ico"

# The BMPs as NSIS loads them: BMP3, the plain header without a colour-space block, 24 bits
# a pixel. They hold no date: the same drawing gives the same bytes.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 48 128; do
    rsvg-convert --width "$size" --height "$size" --output "$work/icon-$size.png" "$root/res/queue.svg"
done
convert -size 150x57 xc:white "$work/icon-48.png" -geometry +102+4 -composite \
    -alpha off -type TrueColor "BMP3:$root/windows/installer-header.bmp"
# The icon stands in the middle of the height. Its floor, rows 26 and 27 of its 32, is 4 pixels
# a row at 128: rows 197 to 204 here; below it the shop's floor.
convert -size 164x314 xc:'#e4ecf4' -fill '#d4dce4' -draw 'rectangle 0,205 163,313' \
    -fill '#c0c0c0' -draw 'rectangle 0,197 163,200' -fill '#808080' -draw 'rectangle 0,201 163,204' \
    "$work/icon-128.png" -geometry +36+93 -composite \
    -alpha off -type TrueColor "BMP3:$root/windows/installer-side.bmp"
for picture in installer-header installer-side; do
    identify "$root/windows/$picture.bmp"
done
