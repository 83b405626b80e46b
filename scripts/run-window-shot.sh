#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the window «Ход моделирования» as the program shows it: starts the
# built program on a virtual screen at 96 dpi with a window manager, and with the keyboard
# alone, as a user could, types the bounds and a customer number, presses the button,
# opens the context menu of the average wait and chooses its first item; then saves the
# run window, frame included. The environment reaches the program, so QT_SCALE_FACTOR or
# a platform theme can be tried.
# SCREEN=WIDTHxHEIGHT chooses the virtual screen (1600x1000 unless given). With "together",
# it goes back to the main window, opens «Серия прогонов…» from the same menu as well and
# saves the whole screen: the three windows as a student has them in a lab.
# usage: scripts/run-window-shot.sh [OUT.png [SERVICE GAPS CUSTOMER [together]]]
#        (defaults docs/run-window.png, 6 5 10; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/run-window.png}")
"$root/scripts/setup.sh" xvfb xauth xdotool imagemagick openbox x11-utils

xvfb-run -a -s "-screen 0 ${SCREEN:-1600x1000}x24 -dpi 96" bash -s "$root/tests/x11.sh" "$root/build/Queue" "$out" \
    "${2:-6}" "${3:-5}" "${4:-10}" "${5:-}" <<'SCREEN'
set -euo pipefail
source "$1"
program=$2 out=$3 service=$4 gaps=$5 customer=$6 what=$7
openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb "$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(window_of $pid)
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
sleep 1
# Tab order from Button1: edt1, edt2, edt6, edt7, edt8, edt9, edt3, edt4.
key() { xdotool key --delay 80 "$@"; sleep 0.2; }
key Tab;              xdotool type --delay 50 "$service"
key Tab;              xdotool type --delay 50 "$gaps"
key Tab Tab Tab;      xdotool type --delay 50 "$customer"
key Tab Tab Tab Tab space                      # back round to Button1, and press it
key Tab Tab Tab Tab Tab Tab Tab shift+F10      # edt3's context menu
key Down Return                                # «Ход моделирования…»
if [ "$what" != together ]; then
    save_run_window "$out"
    exit 0
fi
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
