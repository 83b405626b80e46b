#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build, run and be tested.
# As root it installs what is missing with apt-get; otherwise it prints the line to run.
# usage: scripts/setup.sh [extra-package ...]
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev
    libgtest-dev
    fonts-liberation2 fontconfig
    # at run time: the toolkit's Russian catalogue and its Wayland plugin
    qt6-translations-l10n qt6-wayland
    # the program's test on Wayland: Weston with its headless backend
    weston
    # fuzzing: clang with libFuzzer and its sanitizer runtimes
    clang-14 libfuzzer-14-dev libclang-rt-14-dev
    # install and package checks: validators, a virtual screen, the .deb's tools
    desktop-file-utils appstream lintian dpkg-dev file xvfb xauth xdotool x11-utils
    # benchmarks: Google Benchmark, and the XCB headers for the start-up measure
    libbenchmark-dev libxcb1-dev
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
