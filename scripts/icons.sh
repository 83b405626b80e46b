#!/usr/bin/env bash
# Renders the larger icons, res/queue-SIZE.png, from the drawing res/queue.svg, and puts
# them with the 32 x 32 icon into the Windows program's icon file, windows/Queue.ico.
# The 32 x 32 icon, res/MAINICON.png, is the original picture and is not rendered.
# usage: scripts/icons.sh   (commit the files it writes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" librsvg2-bin imagemagick

for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$root/res/queue-$size.png" "$root/res/queue.svg"
    echo "$root/res/queue-$size.png"
done
convert "$root/res/MAINICON.png" "$root"/res/queue-{48,64,128,256}.png "$root/windows/Queue.ico"
echo "$root/windows/Queue.ico"
