#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual screen under openbox, a window manager that draws the
# window's frame, at a scale factor, with nothing of the caller's environment. Checks the
# frame's place and outer size in screen pixels, whatever the factor, to within the one
# logical pixel that the toolkit rounds a window to; then does what a user does with the
# mouse and checks that the window keeps what the user chose: maximised by a double click
# on the title bar, restored by another, made smaller by dragging the corner, then hidden
# and shown again, and framed anew. The frame's widths are known only once openbox has
# framed the window, and the window need never be activated for its outer size. Shift+F10
# opens a field's context menu from the keyboard. Every wait is for what it waits for: a
# frame is checked again once the program and openbox have handled all that came before it.
# usage: tests/openbox-test.sh PROGRAM FACTOR X,Y,WIDTH,HEIGHT
set -euo pipefail
program=$(realpath "$1") factor=$2 expected=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

bash "$here/xvfb-run.sh" -s "-screen 0 1600x1000x24 -dpi 96" \
    bash -s "$here" "$work" "$program" "$factor" "$expected" <<'SCREEN'
set -euo pipefail
source "$1/x11.sh"
source "$1/wait.sh"
work=$2 program=$3 factor=$4 expected=$5
fail() { echo "FAIL: $*" >&2; exit 1; }

openbox_pid= pid=
cleanup() {
    for process in $pid $openbox_pid; do kill "$process" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# The screen, a home and a runtime folder of the test's own: nothing else.
clean=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" HOME="$work" XDG_RUNTIME_DIR="$work")
# openbox's settings in a file of the test's own, so that the test can change the theme.
cp /etc/xdg/openbox/rc.xml "$work/rc.xml"
"${clean[@]}" openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 & openbox_pid=$!
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 30 managing || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }

"${clean[@]}" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$factor" "$program" & pid=$!
window=$(window_of $pid)
[ -n "$window" ] || fail "the program showed no window"

root=$(xwininfo -root | awk '/Window id:/{print $4}')
# Prints the frame openbox put WINDOW in: its ancestor that is a child of the root window.
frame_of() {
    local child=$1 parent
    while parent=$(xwininfo -tree -id "$child" | awk '/Parent window id:/{print $4}') &&
          [ "$parent" != "$root" ]; do
        child=$parent
    done
    echo "$child"
}
# Prints the place and size of WINDOW as X,Y,WIDTH,HEIGHT in screen pixels.
geometry_of() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x "," y "," w "," h }'
}
# Prints the frame's place and outer size.
frame_geometry() { geometry_of "$(frame_of "$window")"; }
# Prints the widths the frame adds to the window, across and down.
frame_widths() {
    local ow oh iw ih
    IFS=, read -r _ _ ow oh <<<"$(frame_geometry)"
    IFS=, read -r _ _ iw ih <<<"$(geometry_of "$window")"
    echo "$((ow - iw))x$((oh - ih))"
}
# Whether GEOMETRY is WANTED, each figure but a "*" to within one logical pixel (the factor).
near() {
    awk -v got="$1" -v wanted="$2" -v factor="$factor" 'BEGIN {
        n = split(got, g, ","); split(wanted, w, ",")
        if (n != 4) exit 1
        for (i = 1; i <= 4; ++i)
            if (w[i] != "*" && (g[i] - w[i] >= factor || w[i] - g[i] >= factor)) exit 1 }'
}
# The program's visible windows: the main window, and its context menu while open.
windows() { xdotool search --onlyvisible --pid $pid 2>/dev/null | sort; }
windows_other_than() { [ "$(windows)" != "$1" ]; }
windows_are() { [ "$(windows)" = "$1" ]; }
desktops_are() { [ "$(xdotool get_num_desktops 2>/dev/null)" = "$1" ]; }
# Opens the focused field's context menu with Shift+F10 and closes it with Escape.
menu_round() {
    local before
    before=$(windows)
    xdotool key shift+F10
    wait_until 30 windows_other_than "$before" || fail "Shift+F10 opened no context menu"
    xdotool key Escape
    wait_until 30 windows_are "$before" || fail "Escape left the context menu open"
}
# Returns once the program and openbox have handled everything sent to them before: the
# program shows and closes the field's menu only after the events that came before the
# keys, a change the frame brought about among them, and openbox adds a desktop and takes it
# away again only after the requests that came before, the program's own among them.
settled() {
    local desktops
    xdotool windowactivate --sync "$window"
    menu_round
    desktops=$(xdotool get_num_desktops)
    xdotool set_num_desktops $((desktops + 1))
    wait_until 30 desktops_are $((desktops + 1)) || fail "openbox added no desktop"
    xdotool set_num_desktops "$desktops"
    wait_until 30 desktops_are "$desktops" || fail "openbox took no desktop away"
}
framed_as() {
    kill -0 $pid 2>/dev/null || fail "the program ended"
    near "$(frame_geometry)" "$1"
}
# Waits up to 30 s for the frame to be WANTED.
# usage: await_frame WANTED WHAT
await_frame() {
    wait_until 30 framed_as "$1" || fail "$2: the frame is $(frame_geometry), expected $1"
    echo "$2: $(frame_geometry)"
}
# Checks that the frame is still WANTED once the program and openbox have settled.
# usage: still_framed WANTED WHAT
still_framed() {
    settled
    framed_as "$1" || fail "$2: the frame changed to $(frame_geometry), expected $1"
}
expect_frame() { await_frame "$@"; still_framed "$@"; }

await_frame "$expected" "at a scale factor of $factor"
# Shift+F10 in the first field, focused with Tab from the button, opens the field's context
# menu, a window of its own, as on Windows; Escape closes it.
xdotool windowactivate --sync "$window"
xdotool key Tab
menu_round
echo "Shift+F10 opened the field's context menu"
still_framed "$expected" "at a scale factor of $factor"
# Restarted with another theme, the window manager frames the window anew in a frame of
# other widths; the window keeps its outer size, wherever the frame is put.
widths=$(frame_widths)
sed -i 's|<name>Clearlooks</name>|<name>Onyx</name>|' "$work/rc.xml"
"${clean[@]}" openbox --config-file "$work/rc.xml" --restart
framed_anew() { [ "$(frame_widths)" != "$widths" ] && [ "$(frame_of "$window")" != "$window" ]; }
wait_until 30 framed_anew || fail "the other theme's frame adds the same widths, $widths"
expect_frame "*,*,${expected#*,*,}" "framed anew in another theme"
IFS=, read -r x y width height <<<"$(frame_geometry)"

# A double click on the title bar maximises the window; the frame then fills the screen.
xdotool mousemove $((x + width / 2)) $((y + 5)) click --repeat 2 --delay 100 1
expect_frame "0,0,1600,1000" "maximised"
xdotool mousemove 800 5 click --repeat 2 --delay 100 1
expect_frame "$x,$y,$width,$height" "restored"

# Dragging the bottom right corner makes the window smaller; each move of the pointer is
# waited for (--sync), and the X server hands openbox the moves in order.
xdotool mousemove --sync $((x + width - 2)) $((y + height - 2)) mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove --sync $((x + width - 2 - step * 30)) $((y + height - 2 - step * 20))
done
xdotool mouseup 1
chosen="$x,$y,$((width - 300)),$((height - 200))"
expect_frame "$chosen" "made smaller by the user"

# Hidden and shown by another program, it gets a new frame and keeps the user's size.
xdotool windowunmap --sync "$window"
unframed() { [ "$(frame_of "$window")" = "$window" ]; }
wait_until 30 unframed || fail "openbox kept the hidden window in its frame"
xdotool windowmap --sync "$window"
expect_frame "$chosen" "shown again"

# Framed anew once more, it keeps the user's size.
"${clean[@]}" openbox --config-file "$work/rc.xml" --restart
expect_frame "*,*,${chosen#*,*,}" "framed anew after the user's choice"
SCREEN
