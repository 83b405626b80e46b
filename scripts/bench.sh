#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds the program as scripts/build.sh does, with the
# benchmarks, in build-bench/ (CMake preset bench), and runs the
# benchmarks in full: the model and the window (headless) with Google Benchmark, and the
# program's start-up against the floor program on a virtual screen at 96 dpi with no
# window manager. Prints each benchmark's report, then the ratios and medians.
# With --brief each benchmark runs once and as short as it can, to prove that the command
# works (the test command does so on a fresh clone); its figures mean nothing.
# usage: scripts/bench.sh [--brief]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
google=() pairs=()
case ${1:-} in
    "") ;;
    --brief) google=(--benchmark_min_time=0.001 --benchmark_repetitions=1) pairs=(--pairs 1) ;;
    *) echo "usage: $0 [--brief]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" bench
"$root/scripts/build.sh" bench
bench=$root/build-bench/bench
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
# A desktop session's runtime folder, which the toolkit otherwise makes up and warns about.
export XDG_RUNTIME_DIR=$log

"$bench/ModelBench" "${google[@]}" | tee "$log/model"
# The four intervals, on one thread.
"$bench/IntervalsBench" "${google[@]}" | tee "$log/intervals"
# Headless, on a screen large enough for the window (written by the build's configure).
QT_QPA_PLATFORM=offscreen:configfile=$bench/screen-1600x1000.json "$bench/WindowBench" "${google[@]}" |
    tee "$log/window"
QT_QPA_PLATFORM=offscreen:configfile=$bench/screen-1600x1000.json "$bench/RunWindowBench" "${google[@]}" |
    tee "$log/run-window"
QT_QPA_PLATFORM=offscreen:configfile=$bench/screen-1600x1000.json "$bench/HostileInputBench" "${google[@]}" |
    tee "$log/hostile-input"
xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" \
    "$bench/StartupBench" "${pairs[@]}" "$root/build-bench/Queue" "$bench/Floor" | tee "$log/startup"

echo
echo "Summary"
grep -h "goal" "$log/model" "$log/intervals" "$log/window" "$log/run-window" "$log/hostile-input" "$log/startup"
grep -h "^Run on a pinned clock" "$log/model"
