#!/usr/bin/env bash
# Builds Qt for WebAssembly once, from the source of the Debian qt6-base package of the
# installed Qt's version, with Debian's emscripten: statically, without threads, only what
# the program and its tests need (Core, Gui, Widgets, Test and the wasm platform), with
# Debian's own Qt 6 as the host tools. The build goes to a cache outside the clone, named by
# the version and a hash of the options, so that later runs and other clones reuse it.
# Beside Qt the folder holds emsdk/, the layout of an Emscripten SDK that Qt's CMake files
# look for ($EMSDK/.emscripten and $EMSDK/upstream/emscripten), made of links to Debian's
# emscripten. Prints the folder of the built Qt as its last line.
# usage: scripts/web-qt.sh   (QUEUE_CACHE changes the cache folder, /var/cache/queue by
#                             default for root)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The compiler's own JavaScript runs in node; Debian's modules it needs (acorn) are found
# by a node that is not Debian's only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if [ -z "${QUEUE_CACHE:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then QUEUE_CACHE=/var/cache/queue; else QUEUE_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/queue; fi
fi
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}

# Only the modules and plugins the program and its tests use, optimised for size; no
# threads (a page with threads needs cross-origin isolation from its server). Precompiled
# headers stay on: without them a source of the wasm platform misses an include. The
# toolkit is built without exceptions: the program catches its own errors before they
# reach the toolkit's code.
options=(
    -release -static -optimize-size -opensource -confirm-license
    -nomake examples -nomake tests
    -xplatform wasm-emscripten -no-feature-thread
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion -qt-freetype
    -no-dbus -no-icu -no-libjpeg -no-gif -no-ico -no-zstd
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-vulkan
)
emcc_version=$(emcc --version | head -n 1)
key=$(printf '%s\n' "$version" "$emcc_version" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$QUEUE_CACHE/qt-$upstream-wasm-$key
if [ -f "$prefix/built" ]; then
    echo "$prefix"
    exit 0
fi

# A folder without the mark is what an interrupted build left.
rm -rf "$prefix"
mkdir -p "$QUEUE_CACHE" "$prefix/emsdk/upstream/emscripten"
# The SDK's layout: its configuration names the compiler's folder, and that folder holds
# the compiler's commands beside the rest of Debian's emscripten.
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$prefix/emsdk/.emscripten"
for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -s "$entry" "$prefix/emsdk/upstream/emscripten/"
done
for command in emcc em++ emar emranlib em-config emcmake; do
    ln -sf "$(command -v "$command")" "$prefix/emsdk/upstream/emscripten/$command"
done
export EMSDK=$prefix/emsdk

"$root/scripts/qt-build.sh" "$prefix" "${options[@]}"
echo "$prefix"
