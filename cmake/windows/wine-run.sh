#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine: the Windows build's emulator, through
# which CMake lists the tests and ctest runs them.
# usage: wine-run.sh PREFIX [--qtest] PROGRAM.exe [ARGUMENT ...]
# PREFIX is the tests' Wine prefix, made on first use, with a home folder of its own beside
# it (PREFIX.home), and nothing written into the user's: 64-bit, headless, with the fonts a
# test machine can have (Times New Roman served by Liberation Serif through Wine's font
# replacements, Tahoma by Liberation Sans). These stand in, on a test machine alone, for the
# fonts that Windows itself has and the program takes as they are (platform/windows/): the
# program substitutes nothing on Windows. The headless platform reads font files from a
# folder instead: there the same fonts stand under the same names. With --qtest the program is a
# Qt Test program, whose report under Wine comes only through a file: it is written there
# and then printed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(realpath -m "$1"); shift
qtest=false
if [ "${1:-}" = --qtest ]; then qtest=true; shift; fi

export WINEPREFIX=$prefix WINEARCH=win64
# Wine stores a Windows file name in the Unix locale's character set: without a UTF-8 one
# (no locale at all, or C) a Russian name, such as the Start menu entry's, cannot be made.
# Only the character set is set; the language stays the caller's.
case ${LC_ALL:-${LC_CTYPE:-${LANG:-}}} in
    *.UTF-8 | *.utf8) ;;
    *) export LC_CTYPE=C.UTF-8 ;;
esac
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing the tests run needs them, and Wine would offer to download them.
# No winemenubuilder: it would copy the prefix's Start menu, its icons and its file types
# into the desktop's menus of the machine's user.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The home and XDG folders are the prefix's own, beside it: what Wine, fontconfig and the
# toolkit write there stays with the prefix, out of the user's.
home=$prefix.home
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache

mkdir -p "$(dirname "$prefix")" "$home"
exec 9>"$prefix.lock"
flock 9
# The prefix is made again when this script changes.
stamp=$(sha256sum "$here/wine-run.sh" "$here/rename-font.pl" | sha256sum | cut -c1-16)
if [ "$(cat "$prefix/ready" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$prefix" "$home"
    mkdir -p "$home"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # Times New Roman: Liberation Serif, through Wine's font replacements. No window manager
    # runs on the tests' virtual screens: Wine frames and activates the windows itself, as
    # Windows does, instead of waiting for a window manager to answer.
    reg=$(mktemp --suffix=.reg)
    printf '%s\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
           '"Times New Roman"="Liberation Serif"' '' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' \
           '"Managed"="N"' >"$reg"
    wine regedit /S "$reg" >/dev/null 2>&1
    wineserver -w
    rm -f "$reg"
    # The same fonts under their Windows names, for the headless platform's folder; Tahoma
    # is Liberation Sans there and in the Windows fonts folder, which Wine takes over its own
    # Tahoma (a newer version of the same face): Wine's Tahoma sets Russian text some 7 %
    # wider than Windows' Tahoma, Liberation Sans at the widths the window was drawn for.
    liberation=/usr/share/fonts/truetype/liberation2
    mkdir -p "$prefix/fonts"
    for style in Regular Bold Italic BoldItalic; do
        name=$(sed 's/\(.\)\([A-Z]\)/\1 \2/' <<<"$style")
        perl "$here/rename-font.pl" "$liberation/LiberationSerif-$style.ttf" \
             "$prefix/fonts/TimesNewRoman-$style.ttf" "Times New Roman" "$name"
    done
    perl "$here/rename-font.pl" "$liberation/LiberationSans-Regular.ttf" "$prefix/fonts/tahoma.ttf" Tahoma Regular
    perl "$here/rename-font.pl" "$liberation/LiberationSans-Bold.ttf" "$prefix/fonts/tahomabd.ttf" Tahoma Bold
    cp "$liberation"/LiberationSans-*.ttf "$prefix/fonts/"
    mkdir -p "$prefix/drive_c/windows/Fonts"
    cp "$prefix/fonts"/tahoma*.ttf "$prefix/drive_c/windows/Fonts/"
    echo "$stamp" >"$prefix/ready"
fi
flock -u 9
exec 9>&-

# A Unix path as Windows programs see it: Wine's drive Z: is the root folder.
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }

export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$(windows_path "$prefix/fonts")}
# Wine hands a Windows program the variables that start with QT_ only under the name
# WINEQT_...: the tests' settings of the toolkit (its platform above all) go that way.
for name in ${!QT_@}; do
    export "WINE$name=${!name}"
done

if ! $qtest; then
    exec wine "$@"
fi
program=$1; shift
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
status=0
wine "$program" "$@" -o "$(windows_path "$report"),txt" || status=$?
cat "$report"
exit $status
