#!/usr/bin/env bash
# Takes the README's pictures of the window: starts the built program on a virtual screen
# at 96 dpi with a window manager, types the bounds and a customer number as a user
# would, presses the button and saves the window, frame included; then rests the mouse on
# the customer's time in the queue and saves that part of the screen with its tooltip.
# usage: scripts/screenshot.sh [WINDOW.png [TOOLTIP.png]]
#        (defaults docs/window.png, docs/tooltip.png; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/window.png}")
tip=$(realpath -m "${2:-$root/docs/tooltip.png}")
"$root/scripts/setup.sh" xvfb xauth xdotool imagemagick openbox x11-utils

xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" bash -s "$root/tests/x11.sh" "$root/build/Queue" "$out" "$tip" <<'SCREEN'
set -euo pipefail
source "$1"
program=$2 out=$3 tip=$4
openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb "$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(window_of $pid)
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
sleep 1
read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# Clicks the middle of a control given by its place in the window's client area.
click() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; sleep 0.2; }
click 372 42;  xdotool type --delay 50 "6"      # edt1: longest service
click 928 42;  xdotool type --delay 50 "5"      # edt2: longest gap between arrivals
click 456 162; xdotool type --delay 50 "10"     # edt8: customer number
click 724 172                                   # Button1
sleep 1
frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/{print $4}')
import -window "$frame" "$out"
# edt7, resting near its left end; its tooltip stands above it and its label.
xdotool mousemove $((x + 630)) $((y + 330)); sleep 0.3; xdotool mousemove $((x + 632)) $((y + 331))
sleep 1.5
import -window root -crop 1061x180+$((x + 230))+$((y + 240)) +repage "$tip"
SCREEN
echo "$out"
echo "$tip"
