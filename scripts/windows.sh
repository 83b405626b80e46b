#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine and builds the Windows program from the same sources, with
# mingw-w64 and a static Qt for Windows built once from Debian's source of it
# (scripts/windows-qt.sh, kept in a cache outside the clone). Writes, under build-windows/
# (64-bit, the default) or build-windows-i686/ (32-bit): Queue.exe, which needs nothing
# beside it; Queue-VERSION-windows-BITSbit.zip, the portable program with a short text on
# what it is; and Queue-VERSION-windows-BITSbit-setup.exe, its installer.
# Further arguments go to the configure step: the test command adds -DBUILD_TESTING=ON.
# usage: scripts/windows.sh [x86_64|i686] [cmake-option ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=x86_64
case ${1:-} in x86_64|i686) arch=$1; shift ;; esac

build=$root/build-windows
extra=()
if [ "$arch" = i686 ]; then
    build=$root/build-windows-i686
    extra=(g++-mingw-w64-i686-posix)
fi
"$root/scripts/setup.sh" windows "${extra[@]}"
qt=$("$root/scripts/windows-qt.sh" "$arch" | tail -n 1)

# Qt's toolchain file: the cross-compiler (through the copy of cmake/windows/ that the Qt
# build was made with), the Qt for Windows and Debian's Qt as the host tools.
# A build folder made with another Qt (other options) is configured afresh.
source "$root/scripts/qt-common.sh"
qt_forget_other_qt "$build" "$qt/lib/cmake/Qt6/qt.toolchain.cmake"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" "$@"
cmake --build "$build"
(cd "$build" && cpack -C Release >/dev/null)
for file in "$build/Queue.exe" "$build"/Queue-*.zip "$build"/Queue-*-setup.exe; do
    echo "$file"
done
