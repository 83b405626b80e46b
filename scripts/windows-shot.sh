#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the whole screen with the main window and both our windows open, as a
# student has them in a lab: starts the built program on a virtual screen at 96 dpi with a
# window manager and, with the keyboard alone, types the bounds and the customer, presses
# the button, opens «Ход моделирования…» from the average wait's context menu, goes back to
# the main window and opens «Серия прогонов…» from the same menu; then saves the screen.
# SCREEN=WIDTHxHEIGHT chooses the virtual screen (1920x1080 unless given).
# usage: scripts/windows-shot.sh [OUT.png [SERVICE GAPS CUSTOMER]]
#        (defaults docs/windows-together.png, 6 5 10; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/windows-together.png}")
"$root/scripts/setup.sh" xvfb xauth xdotool imagemagick openbox x11-utils

xvfb-run -a -s "-screen 0 ${SCREEN:-1920x1080}x24 -dpi 96" bash -s "$root/tests/x11.sh" "$root/build/Queue" "$out" \
    "${2:-6}" "${3:-5}" "${4:-10}" <<'SCREEN'
set -euo pipefail
source "$1"
program=$2 out=$3 service=$4 gaps=$5 customer=$6
openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb "$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(window_of $pid)
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
sleep 1
key() { xdotool key --delay 80 "$@"; sleep 0.2; }
# Tab order from Button1: edt1, edt2, edt6, edt7, edt8, edt9, edt3, edt4.
key Tab;              xdotool type --delay 50 "$service"
key Tab;              xdotool type --delay 50 "$gaps"
key Tab Tab Tab;      xdotool type --delay 50 "$customer"
key Tab Tab Tab Tab space                      # back round to Button1, and press it
key Tab Tab Tab Tab Tab Tab Tab shift+F10      # edt3's context menu
key Down Return                                # «Ход моделирования…»
timeout 30 xdotool search --sync --onlyvisible --name "^Ход моделирования$" >/dev/null
sleep 1
xdotool windowactivate --sync "$window"; sleep 0.5
key shift+F10
key Down Down Return                           # «Серия прогонов…»
timeout 30 xdotool search --sync --onlyvisible --name "^Серия прогонов$" >/dev/null
sleep 1.5
import -window root "$out"
SCREEN
echo "$out"
