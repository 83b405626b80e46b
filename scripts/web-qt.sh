#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
# The cache folder, the node modules the compiler needs, the features left out
source "$root/scripts/qt-common.sh"
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}

# Only the modules, plugins and features the program and its tests use, optimised for size;
# no threads (a page with threads needs cross-origin isolation from its server). Precompiled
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
    "${qt_unused_features[@]}"
    # nor any dialog but the message box, nor combo boxes with the list views they show, nor
    # tree views (the Windows style needs the input dialog and tree views, and the dialog
    # needs the others)
    -no-feature-inputdialog -no-feature-combobox -no-feature-listview -no-feature-standarditemmodel
    -no-feature-treeview
    # the file types' database (340 kB compressed), which nothing looks anything up in; the
    # platform's drag and drop needs the interface alone
    -no-feature-mimetype-database
)
# The fonts the toolkit embeds (its default font and the fallbacks for other scripts) with
# only the characters a Russian program needs, and its monospaced font, which nothing asks
# for, with ASCII alone (it must be there: the toolkit loads none after a missing one):
# some 360 kB less to download.
subset=$root/cmake/web/subset-font.sh
prepare="bash '$root/scripts/qt-prepare.sh' && cd src/3rdparty/wasm && for font in *.ttf; do bash '$subset' \$font \$font.subset \$([ \$font != DejaVuSansMono.ttf ] || echo U+0020-007E) && mv \$font.subset \$font; done"
emcc_version=$(emcc --version | sed -n 1p)
# The entry's name does not depend on the clone's folder, which the commands name.
key=$(printf '%s\n' "$version" "$emcc_version" "${options[@]}" "${prepare//$root/}" | cat - "$subset" "$root/scripts/qt-prepare.sh" |
      sha256sum | cut -c1-12)
prefix=$QUEUE_CACHE/qt-$upstream-wasm-$key
if [ -f "$prefix/built" ]; then
    echo "$prefix"
    exit 0
fi

qt_cache_lock "$prefix"
if [ -f "$prefix/built" ]; then
    echo "$prefix"
    exit 0
fi
# A folder without the mark is what an interrupted build left.
rm -rf "$prefix"
mkdir -p "$prefix/emsdk/upstream/emscripten"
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

"$root/scripts/qt-build.sh" "$prefix" --prepare "$prepare" "${options[@]}"
echo "$prefix"
