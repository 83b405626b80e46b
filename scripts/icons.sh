#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the larger icons, res/queue-SIZE.png from 48 pixels up, from the drawing
# res/queue.svg, and puts them with the small pictures into the Windows program's icon
# file, windows/Queue.ico. The small ones are not rendered: res/MAINICON.png, 32 x 32 in 16
# colours, is the original picture, and res/queue-16.png, -20.png and -24.png are drawn
# after it pixel by pixel in the same colours, as a rendering blurs the outlines at these
# sizes. MAINICON.png is the icon file's first picture, stored in 16 colours as it is; the
# 256 x 256 one is stored as PNG, as Windows Vista and later read it.
# usage: scripts/icons.sh   (commit the files it writes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" librsvg2-bin icoutils

for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$root/res/queue-$size.png" "$root/res/queue.svg"
    echo "$root/res/queue-$size.png"
done
icotool --create --output="$root/windows/Queue.ico" "$root/res/MAINICON.png" \
    "$root"/res/queue-{16,20,24,48,64,128}.png --raw="$root/res/queue-256.png"
icotool --list "$root/windows/Queue.ico"
echo "$root/windows/Queue.ico"
