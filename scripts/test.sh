#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the project and runs all its tests headless:
# once in the normal build, once built with AddressSanitizer and UndefinedBehaviorSanitizer;
# then builds the Windows program and its tests and runs them under Wine; then fuzzes the
# conversion and the model for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh" test
for preset in default sanitize; do
    echo "== $preset build"
    # Tests and benchmarks on: a tool they need that is missing fails the configure.
    "$root/scripts/build.sh" "$preset" -DBUILD_TESTING=ON -DQUEUE_BENCHMARKS=ON
    ctest --preset "$preset"
done
echo "== Windows build, tested under Wine"
"$root/scripts/windows.sh" -DBUILD_TESTING=ON
ctest --test-dir "$root/build-windows" --output-on-failure --parallel "$(nproc)"
"$root/scripts/fuzz.sh"
