#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what `cmake --install` and the Debian package put on a machine, without
# installing anything on this one: each check installs into a temporary folder.
# usage: tests/dist-test.sh CHECK BUILD-DIR SOURCE-DIR APPLICATION-ID VERSION
#   CHECK is one of: files, uninstall, validators, window, package, lintian, licences
set -euo pipefail
check=$1 build=$2 source=$3 id=$4 version=$5

package=queue
maintainer="Queue developers <developers@queue.example>"
caption="моделирование очереди"
# The program's name as a name, in the menu and the metadata: the caption with a capital.
name="Моделирование очереди"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every file the program installs, relative to the prefix.
expected_files() {
    cat <<EOF
bin/Queue
share/applications/$id.desktop
share/doc/$package/changelog.gz
share/doc/$package/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/Queue.1.gz
share/metainfo/$id.metainfo.xml
EOF
}

install_to() {
    cmake --install "$build" --prefix "$1" >/dev/null
}

# The files under a folder, relative to it, sorted.
files_under() {
    (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
}

check_files() {
    local prefix=$work/usr
    install_to "$prefix"
    diff -u <(expected_files | LC_ALL=C sort) <(files_under "$prefix") || fail "installed files differ from the list"

    [ -x "$prefix/bin/Queue" ] || fail "bin/Queue is not executable"
    if readelf -d "$prefix/bin/Queue" | grep -E 'RPATH|RUNPATH'; then
        fail "the installed program carries a library search path"
    fi

    # The 32 x 32 icon is the program's own picture, the drawing is installed as it is,
    # and each PNG is of the size its folder says.
    cmp "$source/res/MAINICON.png" "$prefix/share/icons/hicolor/32x32/apps/$id.png"
    cmp "$source/res/queue.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 24 32 48 64 128 256; do
        file "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
            fail "the ${size}x$size icon is not a $size x $size PNG"
    done

    # The menu entry names the installed icon and program; the metadata names the entry.
    local desktop=$prefix/share/applications/$id.desktop
    local metainfo=$prefix/share/metainfo/$id.metainfo.xml
    grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"
    grep -qx "Exec=Queue" "$desktop" || fail "the menu entry does not start Queue"
    grep -qx "Name=$name" "$desktop" || fail "the menu entry's name is not $name"
    grep -qF "<name xml:lang=\"ru\">$name</name>" "$metainfo" || fail "the metadata's Russian name is not $name"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch $id.desktop"
    # One version everywhere: the project's, the newest release's and the change log's.
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the newest release is not $version"
    zcat "$prefix/share/doc/$package/changelog.gz" | head -1 | grep -q "^$package ($version) " ||
        fail "the change log does not start with $version"
    zcat "$prefix/share/man/man1/Queue.1.gz" | grep -q '^\.TH QUEUE 1 ' || fail "no manual page for Queue"
    # One licence everywhere: LICENSE is the GPL 3's text, and the copyright file and the
    # metadata name the GPL 3 or any later version.
    cmp "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL 3"
    sed -n '/^Files: \*$/,/^$/p' "$prefix/share/doc/$package/copyright" | grep -qx 'License: GPL-3+' ||
        fail "the copyright file's licence of the program is not GPL-3+"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
        fail "the metadata's licence is not GPL-3.0-or-later"
}

# scripts/uninstall.sh takes away every file the install put there, and nothing else.
check_uninstall() {
    local prefix=$work/usr
    install_to "$prefix"
    echo "not the program's" > "$prefix/bin/other"
    "$source/scripts/uninstall.sh" "$prefix" "$build" >/dev/null
    [ "$(files_under "$prefix")" = "bin/other" ] || fail "left after uninstall: $(files_under "$prefix")"
    [ ! -e "$prefix/share/doc/$package" ] || fail "share/doc/$package is left"
}

check_validators() {
    local prefix=$work/usr
    install_to "$prefix"
    local report
    report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) ||
        fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate reports: $report"

    # --strict fails on every warning and info. The one info allowed is that the id's
    # top-level domain is unknown: the id lies under .example, reserved for names that
    # belong to no one, because the project owns no domain.
    local strict=(--no-net --strict --pedantic --override=cid-maybe-not-rdns=pedantic)
    appstreamcli validate "${strict[@]}" "$prefix/share/metainfo/$id.metainfo.xml"
    # The installed tree as a whole: the entry the metadata launches must be there too.
    appstreamcli validate-tree "${strict[@]}" "$prefix"
}

# Starts the installed program on a virtual screen, from a folder of its own, and waits
# for its window; checks its caption, then reads the icon sizes the window manager is offered.
check_window() {
    local prefix=$work/usr
    install_to "$prefix"
    mkdir "$work/elsewhere"
    cd "$work/elsewhere"
    bash "$source/tests/xvfb-run.sh" -s "-screen 0 1600x1000x24" bash -s "$source/tests/x11.sh" "$prefix/bin/Queue" "$caption" <<'SCREEN'
set -euo pipefail
source "$1"
program=$2 caption=$3
QT_QPA_PLATFORM=xcb "$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(window_of $pid)
[ -n "$window" ] || { echo "FAIL: the program showed no window" >&2; exit 1; }
kill -0 $pid || { echo "FAIL: the program ended" >&2; exit 1; }
expect_caption "$window" "$caption"
# _NET_WM_ICON holds, for each size, its width, its height and then its pixels: the
# 32 x 32 picture first, then the sizes that join it.
sizes=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
        awk '{ v[n++] = $1 } END { for (i = 0; i + 1 < n; i += 2 + v[i] * v[i + 1]) printf "%dx%d ", v[i], v[i + 1] }')
[ "$sizes" = "32x32 16x16 20x20 24x24 48x48 64x64 128x128 256x256 " ] || { echo "FAIL: icon sizes offered: $sizes" >&2; exit 1; }
SCREEN
}

# Builds the package into a temporary folder.
make_package() {
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    deb=$work/package/${package}_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || fail "no package $deb"
}

check_package() {
    make_package
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = "$package" ] || fail "Package: $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
    [ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer: $(field Maintainer)"
    [ "$(field Section)" = math ] || fail "Section: $(field Section)"
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
    [ "$(field Description | head -1)" = "model of the queue in a shop with one seller" ] ||
        fail "Description: $(field Description | head -1)"
    [ "$(field Description | tail -n +2 | wc -l)" -ge 3 ] || fail "the long description is missing"

    # Every library the program links comes from a package named in Depends, with a
    # lowest version, as dpkg-shlibdeps gives it. Depends also names the font the window
    # is set in, and the packages of the files the program opens at run time: the
    # toolkit's Russian catalogue and its Wayland plugin.
    local depends
    depends=$(field Depends)
    echo "Depends: $depends"
    local library owner entries file
    IFS=, read -ra entries <<<"$depends"
    entries=("${entries[@]# }")
    printf '%s\n' "${entries[@]}" | grep -qx fonts-liberation2 || fail "Depends lacks fonts-liberation2"
    for file in /usr/share/qt6/translations/qtbase_ru.qm \
                "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/plugins/platforms/libqwayland-generic.so"; do
        owner=$(dpkg -S "$file" | cut -d: -f1) || fail "no installed package holds $file"
        printf '%s\n' "${entries[@]}" | grep -qx "$owner" || fail "Depends lacks $owner for $file"
    done
    dpkg-deb -x "$deb" "$work/root"
    for library in $(readelf -d "$work/root/usr/bin/Queue" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # The host's own copy: another architecture's package (libc6-i386, which Wine
        # brings) may hold a file of the same name.
        owner=$(dpkg -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$library" | head -1 | cut -d: -f1 | cut -d, -f1)
        printf '%s\n' "${entries[@]}" | grep -q "^$owner (>= [^)]*)$" ||
            fail "Depends lacks $owner (>= …) for $library"
    done

    # The same files as `cmake --install`, under /usr, owned by root.
    diff -u <(expected_files | sed 's|^|usr/|' | LC_ALL=C sort) \
            <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort) ||
        fail "the package's files differ from the list"
    if dpkg-deb -c "$deb" | awk '{ print $2 }' | grep -vx root/root; then
        fail "files not owned by root"
    fi
}

check_lintian() {
    make_package
    # Any error or warning fails; infos are shown.
    lintian --fail-on error,warning --display-info "$deb"
}

# Every source file of the project says its licence in a line of its own, as the toolkit's
# files do: the code, the scripts, the build files, the forms and the page.
check_licences() {
    local missing
    missing=$(cd "$source" && git ls-files -- '*.cpp' '*.h' '*.js' '*.sh' '*.py' '*.pl' '*.cmake' \
                  'CMakeLists.txt' '*/CMakeLists.txt' '*.ui' '*.html' '*.rc.in' '*.conf.in' |
              while read -r file; do
                  grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' "$file" || echo "$file"
              done)
    [ -z "$missing" ] || fail "no SPDX-License-Identifier line in: $(echo $missing)"
    echo "every source file names its licence"
}

"check_$check"
