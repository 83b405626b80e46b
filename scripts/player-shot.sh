#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the player of the window «Ход моделирования» as a person sees it:
# starts the tests' helper that shows the hand-worked run (bounds 10 and 10, customer 10
# chosen) at one moment, on a virtual screen at 96 dpi with a window manager, and saves the
# run window, frame included. The environment reaches the program, so QT_SCALE_FACTOR or a
# platform theme can be tried. SCREEN=WIDTHxHEIGHT chooses the virtual screen (1600x1000
# unless given).
# usage: scripts/player-shot.sh [OUT.png [MOMENT]]
#        (defaults docs/run-player.png, 63; build the tests first: scripts/test.sh or
#        cmake --preset test && cmake --build build-test)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/run-player.png}")
"$root/scripts/setup.sh" xvfb xauth xdotool imagemagick openbox x11-utils

QUEUE_SHOT_MOMENT=${2:-63} xvfb-run -a -s "-screen 0 ${SCREEN:-1600x1000}x24 -dpi 96" bash -s \
    "$root/tests/x11.sh" "$root/build-test/tests/PlayerShot" "$out" <<'SCREEN'
set -euo pipefail
source "$1"
program=$2 out=$3
openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb "$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
save_run_window "$out"
SCREEN
echo "$out"
