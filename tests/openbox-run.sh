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

here=$(cd "$(dirname "$0")" && pwd)
bash "$here/xvfb-run.sh" -s "-screen 0 ${screen}x24 -dpi 96" bash -s "$here" "$work" "$factor" "$program" "$@" <<'SCREEN'
set -euo pipefail
source "$1/wait.sh"
work=$2 factor=$3 program=$4
shift 4
openbox_pid=
trap '[ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null; wait 2>/dev/null || true' EXIT
clean=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" HOME="$work" XDG_RUNTIME_DIR="$work")
"${clean[@]}" openbox >"$work/openbox.log" 2>&1 & openbox_pid=$!
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 30 managing || { cat "$work/openbox.log" >&2; echo "FAIL: openbox did not start" >&2; exit 1; }
"${clean[@]}" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$factor" "$program" "$@"
SCREEN
