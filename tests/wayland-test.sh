#!/usr/bin/env bash
# Starts the program on Weston, a real Wayland compositor, headless: no X server, no
# QT_QPA_PLATFORM, so the toolkit picks its Wayland plugin and draws the window's frame
# itself. The headless compositor has no seat, so the window is never activated. Checks
# that the program keeps running and that the window's outer size, frame included, is the
# expected one, read from the compositor's scene graph.
# usage: tests/wayland-test.sh PROGRAM WIDTHxHEIGHT EXPECTED-WIDTHxHEIGHT
set -euo pipefail
program=$(realpath "$1") screen=$2 expected=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=queue-test
unset DISPLAY QT_QPA_PLATFORM

weston --backend=headless-backend.so --use-pixman --no-config --debug --idle-time=0 \
       --width="${screen%x*}" --height="${screen#*x}" --socket="$WAYLAND_DISPLAY" \
       >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { cat "$runtime/weston.log" >&2; fail "weston did not start"; }

(cd "$runtime" && exec "$program") &
pid=$!

# The scene graph gives each top-level window's place as "position: (x1, y1) -> (x2, y2)".
outer_size() {
    timeout 5 weston-debug scene-graph 2>/dev/null | awk '
        /top-level window/ { window = 1; next }
        window && /position:/ { gsub(/[(),]/, " "); print $5 - $2 "x" $6 - $3; exit }'
}

size=
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" && status=0 || status=$?; fail "the program ended with status $status"; }
    size=$(outer_size)
    [ "$size" = "$expected" ] && break
    sleep 0.2
done
echo "outer size on a $screen screen: ${size:-no window}"
[ "$size" = "$expected" ] || fail "outer size ${size:-unknown}, expected $expected"
# and it keeps that size.
sleep 1
size=$(outer_size)
[ "$size" = "$expected" ] || fail "outer size changed to ${size:-unknown}"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
