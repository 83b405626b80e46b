#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a web page under build-web/: index.html, Queue.js, Queue.wasm,
# qtloader.js and the icon, to be served by any static web server. Sets up what it needs
# (scripts/setup.sh web) and Qt for WebAssembly (scripts/web-qt.sh, built once into a
# cache). The page's test in headless Chromium then runs with: ctest --test-dir build-web
# usage: scripts/web.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" web
# NODE_PATH, for the compiler's JavaScript, as the toolkit's build has it; a build folder
# made with another Qt configured afresh
source "$root/scripts/qt-common.sh"
qt=$("$root/scripts/web-qt.sh" | tail -n 1)
# Qt's CMake files look for the SDK's layout that web-qt.sh made beside the toolkit; the
# program's build chains emscripten's own toolchain file after Qt's.
export EMSDK=$qt/emsdk
qt_forget_other_qt "$root/build-web" "$qt/lib/cmake/Qt6/qt.toolchain.cmake"
"$qt/bin/qt-cmake" -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
cmake --build "$root/build-web"
cd "$root/build-web"
ls -l index.html Queue.js Queue.wasm qtloader.js queue.png
echo "Queue.wasm compressed with gzip -9: $(gzip -9 -c Queue.wasm | wc -c) bytes"
