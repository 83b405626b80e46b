#!/usr/bin/env bash
# Renders the larger icons, res/queue-SIZE.png, from the drawing res/queue.svg.
# The 32 x 32 icon, res/MAINICON.png, is the original picture and is not rendered.
# usage: scripts/icons.sh   (commit the PNGs it writes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" librsvg2-bin

for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$root/res/queue-$size.png" "$root/res/queue.svg"
    echo "$root/res/queue-$size.png"
done
