#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual screen with nothing of the caller's environment but the
# locale given, and checks that its window's caption is "моделирование очереди".
# usage: tests/caption-test.sh PROGRAM LOCALE   (LOCALE "unset": no LANG at all)
# Exits with 77, which ctest reports as skipped, when LOCALE is not installed here.
set -euo pipefail
program=$1 locale=$2
caption="моделирование очереди"
here=$(cd "$(dirname "$0")" && pwd)

settings=(QT_QPA_PLATFORM=xcb)
if [ "$locale" != unset ]; then
    if [ -n "$(LC_ALL=$locale locale 2>&1 >/dev/null)" ]; then
        echo "SKIP: the locale $locale is not installed; scripts/setup.sh test generates it"
        exit 77
    fi
    settings+=(LANG="$locale")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

bash "$here/xvfb-run.sh" -s "-screen 0 1600x1000x24" bash -s "$here/x11.sh" "$caption" "$work" "$program" "${settings[@]}" <<'SCREEN'
set -euo pipefail
source "$1"
caption=$2 work=$3 program=$4
shift 4
# The screen, a home and a runtime folder of its own, and the settings: nothing else.
env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" HOME="$work" \
    XDG_RUNTIME_DIR="$work" "$@" "$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(window_of $pid)
[ -n "$window" ] || { echo "FAIL: the program showed no window" >&2; exit 1; }
expect_caption "$window" "$caption"
SCREEN
echo "_NET_WM_NAME is \"$caption\" with LANG $locale"
