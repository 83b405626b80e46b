#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt into PREFIX from the source of the Debian qt6-base package of the installed Qt's
# version, with Debian's own Qt 6 as the host tools, and marks it built (PREFIX/built). The
# source comes from apt-get source through an apt configuration of its own: a deb-src entry
# for each archive the system takes its packages from, and lists and a cache of its own, so
# that the system's apt sources stay as they are. Everything is done in a work folder beside
# PREFIX that goes away afterwards; the log is PREFIX.log. With --prepare, COMMAND runs in
# the source folder before the configure step, to change what the toolkit carries.
# The caller holds the cache entry's lock.
# usage: scripts/qt-build.sh PREFIX [--prepare COMMAND] CONFIGURE-OPTION... [-- CMAKE-OPTION...]
set -euo pipefail
prefix=$1
shift
prepare=
if [ "${1:-}" = --prepare ]; then prepare=$2; shift 2; fi
options=() cmake_options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
cmake_options=("$@")
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

mkdir -p "$prefix"
work=$(mktemp -d "$(dirname "$prefix")/build-XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$prefix.log
: >"$log"
echo "Building Qt $version into $prefix (log: $log)" >&2

apt=$work/apt
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
{
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # deb822 stanzas: a deb-src line per suite of each stanza whose types include deb
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && uris != "")
                    for (n = split(suites, s, " "); n > 0; n--)
                        printf "deb-src %s%s %s %s\n", (key != "" ? "[signed-by=" key "] " : ""), uris, s[n], comps
                types = uris = suites = comps = key = ""
            }
            /^[[:space:]]*$/ { flush(); next }
            /^#/ { next }
            { field = tolower($1); sub(/^[^:]*:[[:space:]]*/, "") }
            field == "types:" { types = $0 }
            field == "uris:" { uris = $0 }
            field == "suites:" { suites = $0 }
            field == "components:" { comps = $0 }
            field == "signed-by:" { key = $0 }
            END { flush() }
        ' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file"
    done
} | awk '!seen[$0]++' >"$apt/sources.list"
[ -s "$apt/sources.list" ] || { echo "no Debian archive found in the system's apt sources" >&2; exit 1; }
aptopts=(
    -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
    -o APT::Sandbox::User=root -q
)
apt-get "${aptopts[@]}" update >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
(cd "$work" && apt-get "${aptopts[@]}" source --only-source "qt6-base=$version" >>"$log" 2>&1) ||
    { cat "$log" >&2; exit 1; }
source=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)
[ -n "$source" ] && [ -x "$source/configure" ] ||
    { cat "$log" >&2; echo "apt-get source left no qt6-base source folder in $work" >&2; exit 1; }
if [ -n "$prepare" ]; then
    (cd "$source" && bash -c "$prepare") >>"$log" 2>&1 || { tail -n 20 "$log" >&2; exit 1; }
fi
# The host's own Qt's CMake packages, for the host tools
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

mkdir -p "$work/build"
cd "$work/build"
{
    "$source/configure" -prefix "$prefix" "${options[@]}" -qt-host-path /usr -- \
        -G Ninja "${cmake_options[@]}" -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF &&
    cmake --build . --parallel "$(nproc)" &&
    cmake --install .
} >>"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "Qt's build failed; its log: $log" >&2; exit 1; }
echo "$version" >"$prefix/built"
