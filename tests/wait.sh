# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# For the tests' scripts, sourced by them: waiting for a condition, never for a fixed time.
# The condition is polled until it holds or a deadline of wall-clock time has passed, so
# that a slow machine waits as long as it needs and a fast one no longer than it must.

# The wall-clock time in microseconds (EPOCHREALTIME's point is the locale's).
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Runs COMMAND... until it succeeds, for up to SECONDS (whole seconds) of wall-clock time;
# returns 1 when the deadline passes first.
# usage: wait_until SECONDS COMMAND [ARGUMENT...]
wait_until() {
    local end=$(( $(now_us) + $1 * 1000000 ))
    shift
    until "$@"; do
        (( $(now_us) < end )) || return 1
        sleep 0.02
    done
}
