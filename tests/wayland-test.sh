#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on Weston, a real Wayland compositor, headless: no X server, no
# QT_QPA_PLATFORM, so the toolkit picks its Wayland plugin and draws the window's frame
# itself. The headless compositor has no seat, so the window is never activated. The
# program gets nothing of the caller's environment but the scale factor given. Checks that
# it keeps running and that the window's outer size, frame included, read from the
# compositor's scene graph in screen pixels, is the expected one whatever the factor, to
# within the one logical pixel (the factor) that the toolkit rounds a window to, and again
# once the program has settled: it has answered the compositor's last configure with a
# commit, as the compositor's dump of the protocol shows, and waits in its event loop.
# usage: tests/wayland-test.sh PROGRAM WIDTHxHEIGHT FACTOR EXPECTED-WIDTHxHEIGHT
set -euo pipefail
program=$(realpath "$1") screen=$2 factor=$3 expected=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=wait.sh
source "$(dirname "$0")/wait.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
# Whatever happened, the program, the compositor with its own clients (its process group),
# and the runtime folder go.
cleanup() {
    set +e
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -n "${dump:-}" ] && kill "$dump" 2>/dev/null
    [ -n "${compositor:-}" ] && kill -- -"$compositor" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
display=queue-test
clean=(env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime")

"${clean[@]}" setsid weston --backend=headless-backend.so --use-pixman --no-config --debug \
    --idle-time=0 --width="${screen%x*}" --height="${screen#*x}" --socket="$display" \
    >"$runtime/weston.log" 2>&1 &
compositor=$!
listening() { [ -S "$runtime/$display" ]; }
wait_until 30 listening || { cat "$runtime/weston.log" >&2; fail "weston did not start"; }
# The protocol's dump, from before the program starts.
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$display weston-debug proto >"$runtime/proto.log" 2>&1 &
dump=$!
dumping() { grep -q . "$runtime/proto.log"; }
wait_until 30 dumping || fail "weston dumps no protocol"

(cd "$runtime" && exec "${clean[@]}" WAYLAND_DISPLAY="$display" QT_SCALE_FACTOR="$factor" "$program") &
pid=$!

# The scene graph gives each top-level window's place as "position: (x1, y1) -> (x2, y2)".
outer_size() {
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$display timeout 5 weston-debug scene-graph 2>/dev/null | awk '
        /top-level window/ { window = 1; next }
        window && /position:/ { gsub(/[(),]/, " "); print $5 - $2 "x" $6 - $3; exit }'
}
# Whether SIZE is the expected one, each figure to within the factor.
near() {
    awk -v got="$1" -v wanted="$expected" -v factor="$factor" 'BEGIN {
        if (split(got, g, "x") != 2) exit 1
        split(wanted, w, "x")
        for (i = 1; i <= 2; ++i) if (g[i] - w[i] >= factor || w[i] - g[i] >= factor) exit 1 }'
}

running() { kill -0 "$pid" 2>/dev/null || { wait "$pid" && status=0 || status=$?; fail "the program ended with status $status"; }; }
size=
sized() { running; size=$(outer_size); near "$size"; }
wait_until 30 sized || true
echo "outer size on a $screen screen at a scale factor of $factor: ${size:-no window}"
near "$size" || fail "outer size ${size:-unknown}, expected $expected"
# Whether the program has answered the last configure the compositor sent its window with an
# acknowledgement and a commit after it, and its main thread waits in its event loop.
answered() {
    running
    awk '/ ev xdg_surface@[0-9]+\.configure\(/ { match($0, /configure\([0-9]+/); serial = substr($0, RSTART + 10, RLENGTH - 10); acked = committed = 0 }
         serial != "" && / rq xdg_surface@[0-9]+\.ack_configure\(/ && index($0, "ack_configure(" serial ")") { acked = 1; committed = 0 }
         acked && / rq wl_surface@[0-9]+\.commit\(/ { committed = 1 }
         END { exit !(serial != "" && acked && committed) }' "$runtime/proto.log" &&
        grep -q poll "/proc/$pid/wchan"
}
wait_until 30 answered || fail "the program did not answer the compositor's last configure"
# and it keeps that size.
size=$(outer_size)
near "$size" || fail "outer size changed to ${size:-unknown}"
running
