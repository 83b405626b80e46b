#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the window «Серия прогонов» as the program shows it: starts the built
# program on a virtual screen at 96 dpi with a window manager and, with the keyboard alone,
# types the bounds, opens the context menu of the average wait and chooses «Серия
# прогонов…», types the seed and the number of runs and starts the series (or, with
# "dependence", the dependence on the service bound with its defaults; with "customers", the
# series, then its tab «По покупателям»; with "check", the interval check of 1000 series of
# RUNS runs each; with "compare", the four intervals on 1000 series of RUNS runs each; with
# "curve", the four intervals' coverage by the runs with its defaults; with "precision",
# Stein's two stages with their defaults; with "settings", the tab «Сравнение»: a second series at
# SERVICE + 1 and the same gaps, RUNS runs each, with common random numbers); then saves the series window, frame included. The environment reaches
# the program.
# usage: scripts/series-window-shot.sh OUT.png [SERVICE GAPS SEED RUNS [dependence|customers|check|compare|curve|precision|settings]]
#        (defaults 10 10 2024 1000; build first; SCREEN=1366x768 for another screen)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
"$root/scripts/setup.sh" xvfb xauth xdotool imagemagick openbox x11-utils

xvfb-run -a -s "-screen 0 ${SCREEN:-1600x1000}x24 -dpi 96" bash -s "$root/tests/x11.sh" "${PROGRAM:-$root/build/Queue}" "$out" \
    "${2:-10}" "${3:-10}" "${4:-2024}" "${5:-1000}" "${6:-}" "${SIZE:-}" <<'SCREEN'
set -euo pipefail
source "$1"
program=$2 out=$3 service=$4 gaps=$5 seed=$6 runs=$7 what=$8 size=$9
openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb "$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(window_of $pid)
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
sleep 1
key() { xdotool key --delay 80 "$@"; sleep 0.2; }
key Tab;              xdotool type --delay 50 "$service"
key Tab;              xdotool type --delay 50 "$gaps"
key Tab Tab Tab Tab Tab Menu                   # edt6, edt7, edt8, edt9, then edt3: its context menu
key Down Down Return                           # «Серия прогонов…»
series=$(timeout 30 xdotool search --sync --onlyvisible --name "^Серия прогонов$" | head -1)
[ -n "$series" ] || { echo "the series window did not open" >&2; exit 1; }
sleep 1
xdotool type --delay 50 "$seed"                # the seed field has the focus
if [ "$what" = dependence ]; then
    key Tab ctrl+Tab                           # the tabs, then the dependence's tab
    key Tab Tab Tab space                      # its top and runs per point as they are, and build
elif [ "$what" = check ]; then
    key Tab ctrl+Tab ctrl+Tab                  # the tabs, then «Проверка интервала»
    key Tab Tab ctrl+a; xdotool type --delay 50 "$runs"
    key Tab space                              # «Проверить интервал» with 1000 series
elif [ "$what" = compare ]; then
    key Tab ctrl+Tab ctrl+Tab ctrl+Tab         # the tabs, then «Четыре интервала»
    key Tab Tab ctrl+a; xdotool type --delay 50 "$runs"
    key Tab Tab space                          # B as it is, «Сравнить интервалы»
    sleep 3
elif [ "$what" = curve ]; then
    key Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab  # the tabs, then «По числу прогонов»
    key Tab Tab Tab Tab space                  # its counts and average as they are, «Построить кривые»
    sleep 20
elif [ "$what" = precision ]; then
    key Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab  # the tabs, then «Сколько прогонов»
    key Tab Tab Tab Tab space                  # h, n0 and the repetitions as they are, «До точности ±h»
    sleep 15
elif [ "$what" = settings ]; then
    key Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab  # the tabs, then «Сравнение»
    # the second s by the mouse, where it stands under the tabs; then its g as it is
    xdotool mousemove --window "$series" 165 103 click 1; sleep 0.3
    key ctrl+a; xdotool type --delay 50 "$((service + 1))"
    key Tab Tab ctrl+a; xdotool type --delay 50 "$runs"
    key Tab Tab space                          # «Общие случайные числа»
    key shift+Tab space                        # «Сравнить»
    sleep 3
else
    key Tab Tab ctrl+a; xdotool type --delay 50 "$runs"
    key Tab space                              # «Провести серию»
    if [ "$what" = customers ]; then
        sleep 2
        # «По покупателям», the last tab, by the mouse: the keys would move in the table
        xdotool mousemove --window "$series" 494 72 click 1
    fi
fi
sleep 3
if [ -n "$size" ]; then                        # a larger window, to show more of a tab
    xdotool windowsize "$series" "${size%x*}" "${size#*x}"
    sleep 1
fi
frame=$(xwininfo -id "$series" -tree | awk '/Parent window id/{print $4}')
import -window "$frame" "$out"
SCREEN
