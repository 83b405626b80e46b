#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for Windows once, from the source of the Debian qt6-base package of the installed
# Qt's version: statically, with mingw-w64, only what the program and its tests need (Core,
# Gui, Widgets, Test, the windows and offscreen platforms and the Windows style), with
# Debian's own Qt 6 as the host tools. The build goes to a cache outside the clone, named by
# the version and a hash of the options, so that later runs and other clones reuse it.
# Prints the folder of the built Qt as its last line.
# usage: scripts/windows-qt.sh [x86_64|i686]
#        (QUEUE_CACHE changes the cache folder, /var/cache/queue by default for root)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-x86_64}
case $arch in x86_64|i686) ;; *) echo "usage: $0 [x86_64|i686]" >&2; exit 2 ;; esac
triplet=$arch-w64-mingw32

source "$root/scripts/qt-common.sh"
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}

# Only the modules, plugins and features the program and its tests use, optimised for size,
# with Qt's precompiled headers (its default), which make the build quicker. The
# runtime is linked statically, so that nothing beside the executable is needed.
# FreeType stays in: the headless platform is built only with it (the windows platform
# draws text with DirectWrite and GDI); so does Direct2D, which the DirectWrite font
# database is built only with, while its platform plugin is left out.
options=(
    -release -static -static-runtime -optimize-size -opensource -confirm-license
    -nomake examples -nomake tests
    -platform linux-g++ -xplatform win32-g++
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion
    -qt-freetype -no-opengl -no-dbus -no-icu -no-libjpeg -no-gif -no-ico
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-vulkan
    # Debian's source leaves out the tablet interface's header, wintab.h
    -no-feature-tabletevent
    # nothing looks up a file's type (only the web platform's drag and drop needs it)
    -no-feature-mimetype
    # the Direct2D platform, a second build of the windows one that draws with Direct2D
    -no-feature-direct2d1_1
    # the input dialog (with the combo box it needs) and tree views stay: the Windows style
    # uses them whatever the features
    "${qt_unused_features[@]}"
)
# What scripts/qt-prepare.sh leaves out of the toolkit's source, and the windows platform
# without its FreeType font database, an alternative to DirectWrite and GDI chosen only by
# a platform option (-platform windows:fontengine=freetype) that no one gives the program:
# 0.5 MB of FreeType and its font engine that the program carried unused. The headless
# platform, which the tests draw with, keeps FreeType.
prepare="bash '$root/scripts/qt-prepare.sh' && sed -i 's/^#ifndef QT_NO_FREETYPE\$/#if 0/' src/plugins/platforms/windows/qwindowsintegration.cpp"
compiler=$("$triplet-g++-posix" --version | sed -n 1p)
# The entry's name does not depend on the clone's folder, which the commands name.
key=$(printf '%s\n' "$version" "$triplet" "$compiler" "${options[@]}" "${prepare//$root/}" |
      cat - "$root/scripts/qt-prepare.sh" "$root/cmake/windows/mingw.cmake" "$root/cmake/windows/toolchain-$arch.cmake" |
      sha256sum | cut -c1-12)
prefix=$QUEUE_CACHE/qt-$upstream-mingw-$arch-static-$key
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
mkdir -p "$prefix/toolchain"
# Qt's own toolchain file names the chained one by its path: a copy in the cache, since this
# clone may go away.
cp "$root/cmake/windows/mingw.cmake" "$root/cmake/windows/toolchain-$arch.cmake" "$prefix/toolchain/"
"$root/scripts/qt-build.sh" "$prefix" --prepare "$prepare" "${options[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain/toolchain-$arch.cmake"
echo "$prefix"
