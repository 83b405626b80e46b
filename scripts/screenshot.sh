#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the window: starts the built program on a virtual screen
# at 96 dpi with a window manager, types the bounds and a customer number as a user
# would, presses the button and saves the window, frame included; then rests the mouse on
# the customer's time in the queue and saves that part of the screen with its tooltip.
# The controls are found where the running window puts them, through its accessibility
# tree (AT-SPI, on a session bus of its own), by the texts a screen reader reads for them.
# usage: scripts/screenshot.sh [WINDOW.png [TOOLTIP.png]]
#        (defaults docs/window.png, docs/tooltip.png; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/window.png}")
tip=$(realpath -m "${2:-$root/docs/tooltip.png}")
"$root/scripts/setup.sh" xvfb xauth xdotool imagemagick openbox x11-utils \
    dbus at-spi2-core python3-pyatspi

# Without the session bus daemon's warning that it cannot raise its file limit.
xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" dbus-run-session -- \
    bash -s "$root/tests/x11.sh" "$root/build/Queue" "$out" "$tip" <<'SCREEN' 2> >(grep -v "Failed to set fd limit" >&2)
set -euo pipefail
source "$1"
program=$2 out=$3 tip=$4
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" & pid=$!
trap 'kill $pid $bus 2>/dev/null || true' EXIT
window=$(window_of $pid)
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
sleep 1
read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# Prints the middle, in screen pixels, of the program's accessible object of ROLE whose
# name begins with NAME (a field is named by its label), waiting up to 10 s for it.
# usage: middle_of ROLE NAME
middle_of() {
    /usr/bin/python3 - "$pid" "$1" "$2" <<'PLACES'
import sys, time
import pyatspi
pid, role, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
def find(node):
    if node.getRoleName() == role and node.name.startswith(name):
        return node
    for child in node:
        found = child and find(child)
        if found:
            return found
for _ in range(50):
    for app in pyatspi.Registry.getDesktop(0):
        found = app and app.get_process_id() == pid and find(app)
        if found:
            e = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(e.x + e.width // 2, e.y + e.height // 2)
            sys.exit(0)
    time.sleep(0.2)
sys.exit(f"the window has no {role} named {name!r}...")
PLACES
}
# Clicks the middle of the control that middle_of finds.
click() {
    local place
    place=$(middle_of "$1" "$2")
    xdotool mousemove ${place% *} ${place#* } click 1
    sleep 0.2
}
click text "максимальная длительность";   xdotool type --delay 50 "6"   # edt1: longest service
click text "максимальные промежутки";     xdotool type --delay 50 "5"   # edt2: longest gap between arrivals
click text "номер покупателя";            xdotool type --delay 50 "10"  # edt8: customer number
click "push button" "моделировать очередь"                              # Button1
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
