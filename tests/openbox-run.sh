#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a virtual X screen of the given size under openbox, a window
# manager that frames its windows, at a scale factor, with nothing of the caller's
# environment; the test's own result is the script's.
# usage: tests/openbox-run.sh WIDTHxHEIGHT FACTOR PROGRAM [ARGUMENT...]
set -euo pipefail
screen=$1 factor=$2 program=$(realpath "$3")
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

bash "$(dirname "$0")/xvfb-run.sh" -s "-screen 0 ${screen}x24 -dpi 96" bash -s "$work" "$factor" "$program" "$@" <<'SCREEN'
set -euo pipefail
work=$1 factor=$2 program=$3
shift 3
openbox_pid=
trap '[ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null; wait 2>/dev/null || true' EXIT
clean=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" HOME="$work" XDG_RUNTIME_DIR="$work")
"${clean[@]}" openbox >"$work/openbox.log" 2>&1 & openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { cat "$work/openbox.log" >&2; echo "FAIL: openbox did not start" >&2; exit 1; }
"${clean[@]}" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$factor" "$program" "$@"
SCREEN
