#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what `cmake --install` put under a prefix. The files are those the build installs,
# found by installing it once more into a temporary folder; other files under the prefix
# stay, and so do its folders, except the program's own documentation folder.
# usage: scripts/uninstall.sh [PREFIX [BUILD-DIR]]   (defaults: /usr/local, build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-/usr/local}
build=${2:-$root/build}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage" >/dev/null
(cd "$stage" && find . -type f -o -type l) | sed 's|^\./||' | while read -r file; do
    rm -fv "$prefix/$file"
done
for folder in "$stage"/share/doc/*/; do
    rmdir -v --ignore-fail-on-non-empty "$prefix/share/doc/$(basename "$folder")" 2>/dev/null || true
done
