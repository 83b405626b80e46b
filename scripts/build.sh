#!/usr/bin/env bash
# Configures and builds the project with one of CMakePresets.json's presets
# (default: build/, optimised with debug information; sanitize: build-sanitize/).
# usage: scripts/build.sh [preset]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
cd "$root"
cmake --preset "$preset"
cmake --build --preset "$preset"
