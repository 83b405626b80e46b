#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages, and generates the locales, that a task needs.
# Each argument is a group or a package: "run" is what building and running the program
# needs; "bench" adds what the benchmarks need; "package" what CPack needs to make the
# Debian package; "windows" what building the Windows program and testing it under Wine
# need; "web" what the web page and its test need; "test" adds to all five the tools of the
# tests, the fuzzing and the package checks. Any other argument is one more package.
# As root it installs what is missing with apt-get; otherwise it names what is missing
# and prints the command to run as root.
# usage: scripts/setup.sh GROUP-OR-PACKAGE ...
set -euo pipefail

run=(
    g++ cmake ninja-build
    qt6-base-dev
    # Boost.Math's distributions, header-only, which the model includes in every build
    libboost-math-dev
    fonts-liberation2 fontconfig
    # the toolkit's own Russian texts, and its platform plugin for Wayland desktops
    qt6-translations-l10n qt6-wayland
)
bench=(
    "${run[@]}"
    # Google Benchmark, a virtual screen, and the XCB headers for the start-up measure
    libbenchmark-dev xvfb xauth libxcb1-dev
)
# dpkg-shlibdeps and file, with which CPack works out the libraries the package depends on
package=(dpkg-dev file)
# The Windows program (scripts/windows.sh): mingw-w64 with POSIX threads, dpkg-source for
# the toolkit's source, NSIS for the installer; for its tests, 64-bit Wine with its own
# fonts, GoogleTest's source, and a virtual screen with the tools that work the window and
# read the clipboard.
windows=(
    "${run[@]}"
    g++-mingw-w64-x86-64-posix dpkg-dev nsis
    wine wine64 fonts-wine googletest xvfb xauth xdotool x11-utils xclip
)
test=(
    "${bench[@]}"
    "${package[@]}"
    libgtest-dev
    # the program's test on Wayland: Weston with its headless backend
    weston
    # fuzzing: Debian's clang, with libFuzzer among its sanitizer runtimes
    clang libclang-rt-dev
    # the benchmark command's check on a fresh clone of the project
    git
    # install and package checks: validators, the .deb's tools, the window's properties
    desktop-file-utils appstream lintian xdotool x11-utils
    # the window under a window manager that frames it
    openbox
    # the report's PDF read back by its test
    poppler-utils
    # the fonts of a bare Debian, whose Nimbus Sans the windows are tested beside
    fonts-urw-base35
    # the locales the caption is checked in
    locales
    # the Windows program and its tests under Wine
    "${windows[@]}"
)
# The program as a web page: Debian's emscripten (with its node), Qt's host tools and the
# source package's tools for Qt for WebAssembly, the fonts and catalogue the page carries,
# and headless Chromium with what the page's test drives it with (websockets) and reads
# its screenshots with (PIL).
web=(
    emscripten cmake ninja-build qt6-base-dev libboost-math-dev dpkg-dev xz-utils perl python3-fonttools
    fonts-liberation2 qt6-translations-l10n
    chromium python3 python3-websockets python3-pil
    # the model's tests in node: GoogleTest's source, built with emscripten
    googletest
)
test+=("${web[@]}")
# Locales the tests start the program in, as /etc/locale.gen names them.
test_locales=("ru_RU.UTF-8 UTF-8" "ru_RU.KOI8-R KOI8-R")

packages=() locales=()
for argument in "$@"; do
    case $argument in
        run) packages+=("${run[@]}") ;;
        bench) packages+=("${bench[@]}") ;;
        package) packages+=("${package[@]}") ;;
        windows) packages+=("${windows[@]}") ;;
        web) packages+=("${web[@]}") ;;
        test) packages+=("${test[@]}") locales+=("${test_locales[@]}") ;;
        *) packages+=("$argument") ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
# A locale is there when setting it gives no complaint.
missing_locales=()
for entry in "${locales[@]}"; do
    if [ -n "$(LC_ALL=${entry%% *} locale 2>&1 >/dev/null)" ]; then
        missing_locales+=("$entry")
    fi
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

# Run as root, this script does both jobs the lasting way, so that is the line to give.
if [ "$(id -u)" -ne 0 ]; then
    names=("${missing[@]}")
    for entry in "${missing_locales[@]}"; do
        names+=("locale:${entry%% *}")
    done
    echo "Missing: ${names[*]}. Set them up with:" >&2
    printf '  sudo %q' "$0" >&2
    printf ' %q' "$@" >&2
    echo >&2
    exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# Enabled in /etc/locale.gen, the locales are made again whenever the locales package is.
if [ ${#missing_locales[@]} -gt 0 ]; then
    for entry in "${missing_locales[@]}"; do
        sed -i "/^# *${entry}\$/d" /etc/locale.gen
        grep -qx "$entry" /etc/locale.gen || echo "$entry" >> /etc/locale.gen
    done
    locale-gen
fi
