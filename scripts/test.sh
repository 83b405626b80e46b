#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the project and runs all its tests headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure
"$root/scripts/fuzz.sh"
