#!/usr/bin/env bash
# Renders the icon at 20 and 24 pixels and the larger sizes, res/queue-SIZE.png, from the
# drawing res/queue.svg, and puts them with the 16 x 16 and 32 x 32 pictures into the
# Windows program's icon file, windows/Queue.ico. The 32 x 32 picture, res/MAINICON.png, is
# the original in 16 colours, and res/queue-16.png is drawn after it pixel by pixel: neither
# is rendered. MAINICON.png is the icon file's first picture, stored in 16 colours as it is;
# the 256 x 256 one is stored as PNG, as Windows Vista and later read it.
# usage: scripts/icons.sh   (commit the files it writes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" librsvg2-bin icoutils

for size in 20 24 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$root/res/queue-$size.png" "$root/res/queue.svg"
    echo "$root/res/queue-$size.png"
done
icotool --create --output="$root/windows/Queue.ico" "$root/res/MAINICON.png" \
    "$root"/res/queue-{16,20,24,48,64,128}.png --raw="$root/res/queue-256.png"
icotool --list "$root/windows/Queue.ico"
echo "$root/windows/Queue.ico"
