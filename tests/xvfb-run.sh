#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X screen of its own, as `xvfb-run -a -s ARGS` does, but safe
# for tests that start screens at the same moments and for clients that come and go:
# - xvfb-run -a takes the first display number without a lock file, so two screens started
#   at once could take the same one; here the server finds a free number itself
#   (-displayfd), and says it once it takes connections;
# - a server resets whenever its last client leaves, and refuses a client that connects
#   meanwhile: a test that polls the screen for a window manager, while the window manager
#   is still starting, then lost it ("Failed to open the display"), about one screen in
#   fifty when thirty start together; here the server never resets (-noreset).
# The server takes every cookie of its authority file; the client's is added for the
# number once known. The command's own status is the script's.
# usage: tests/xvfb-run.sh -s "SERVER-ARGUMENTS" COMMAND [ARGUMENT...]
set -euo pipefail
[ "${1:-}" = -s ] || { echo "usage: $0 -s \"SERVER-ARGUMENTS\" COMMAND [ARGUMENT...]" >&2; exit 2; }
server_args=$2
shift 2

dir=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
export XAUTHORITY=$dir/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
# shellcheck disable=SC2086  # the server's arguments are words
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset $server_args 3>"$dir/display" </dev/null 2>"$dir/server.log" &
server=$!
# shellcheck source=wait.sh
source "$(dirname "$0")/wait.sh"
named() {
    kill -0 "$server" 2>/dev/null || { cat "$dir/server.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
    [ -s "$dir/display" ]
}
wait_until 30 named || { cat "$dir/server.log" >&2; echo "FAIL: Xvfb named no display in 30 s" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$dir/display")
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
status=0
"$@" || status=$?
exit $status
