#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds the project and runs all its tests headless:
# once built as the program ships (build-test/, apart from the program's own build/), once
# built with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/);
# then runs the benchmark command briefly on a fresh clone of the committed project, with
# nothing of the caller's environment but PATH and HOME, so that it is known to work on
# its own; then builds the Windows program and its tests and runs them under Wine;
# then builds the program as a web page and tests it in headless Chromium; then
# fuzzes the conversion and the model for a bounded time.
# The statistical tests at their references' full size (label "statistical") are left out
# here: ctest --preset statistical, or ctest --test-dir build-windows (or build-web) -L
# statistical, runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh" test
# Both presets turn the tests and benchmarks on: a tool they need that is missing fails the
# configure.
for preset in test sanitize; do
    echo "== $preset build"
    "$root/scripts/build.sh" "$preset"
    ctest --preset "$preset"
done

echo "== the benchmark command on a fresh clone"
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
git clone -q "$root" "$clone"
env -i PATH="$PATH" HOME="$HOME" bash "$clone/scripts/bench.sh" --brief

echo "== Windows build, tested under Wine"
"$root/scripts/windows.sh" -DBUILD_TESTING=ON
# A test that fails under Wine runs once more: under load Wine's own start now and then fails
# (a program that reaches no server, or ends before its first line), which is no fault of the
# program's; a test that fails twice fails the run, and the failed try's output stays shown.
ctest --test-dir "$root/build-windows" --output-on-failure --parallel "$(nproc)" --label-exclude statistical \
    --repeat until-pass:2
echo "== the web page, in headless Chromium"
"$root/scripts/web.sh"
ctest --test-dir "$root/build-web" --output-on-failure --label-exclude statistical

"$root/scripts/fuzz.sh"
