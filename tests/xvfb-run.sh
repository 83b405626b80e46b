#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X screen of its own, as `xvfb-run -a -s ARGS` does, but safe
# for tests that start screens at the same moment: xvfb-run -a picks the first display
# number whose lock file is missing, so two of them at once could take the same number and
# the loser's command would meet the winner's server, which refuses its cookie ("Failed to
# open the display"). Here the server finds a free number itself (-displayfd) and says it;
# the server takes every cookie of the authority file, and the client's is added for that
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
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp $server_args 3>"$dir/display" </dev/null 2>"$dir/server.log" &
server=$!
# The number comes once the server takes connections; a server that stops says why.
for _ in $(seq 600); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$dir/server.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$dir/display" ] || { cat "$dir/server.log" >&2; echo "FAIL: Xvfb named no display in 30 s" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$dir/display")
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
status=0
"$@" || status=$?
exit $status
