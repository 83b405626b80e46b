#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the project as scripts/build.sh does and runs the
# benchmarks in full: the model and the window (headless) with Google Benchmark, and the
# program's start-up against the floor program on a virtual screen at 96 dpi with no
# window manager. Prints each benchmark's report, then the ratios and medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" bench
"$root/scripts/build.sh" default -DQUEUE_BENCHMARKS=ON
bench=$root/build/bench
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
# A desktop session's runtime folder, which the toolkit otherwise makes up and warns about.
export XDG_RUNTIME_DIR=$log

"$bench/ModelBench" | tee "$log/model"
# Headless, on a screen large enough for the window (written by the build).
QT_QPA_PLATFORM=offscreen:configfile=$bench/screen-1600x1000.json "$bench/WindowBench" | tee "$log/window"
xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" \
    "$bench/StartupBench" "$root/build/Queue" "$bench/Floor" | tee "$log/startup"

echo
echo "Summary"
grep -h "goal" "$log/model" "$log/window" "$log/startup"
grep -h "^Run on a pinned clock" "$log/model"
