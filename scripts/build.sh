#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project with one of CMakePresets.json's presets
# (default: build/, optimised with debug information, the program alone; test:
# build-test/, the same with the tests and benchmarks; bench: build-bench/, the same with
# the benchmarks; sanitize: build-sanitize/, with the tests and benchmarks). Further
# arguments go to the configure step.
# usage: scripts/build.sh [preset [cmake-option ...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
cd "$root"
cmake --preset "$preset" "${@:2}"
cmake --build --preset "$preset"
