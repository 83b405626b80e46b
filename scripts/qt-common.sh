# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that build and use the cached Qts share; sourced, not run.
# The cache folder: QUEUE_CACHE, else /var/cache/queue for root and ~/.cache/queue for others.
if [ -z "${QUEUE_CACHE:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then QUEUE_CACHE=/var/cache/queue; else QUEUE_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/queue; fi
fi
# The compiler's own JavaScript runs in node; Debian's modules it needs (acorn) are found by
# a node that is not Debian's only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The toolkit's features that neither the program nor its tests use, left out of both the
# Windows and the web toolkit: widgets and dialogs it never shows (there is no file dialog),
# documents and image formats it never reads or writes, and the undo framework. What it
# uses, or will use, stays (PDF for the reports, written with QPdfWriter): item views with tables (the series window's table widget too), the painter, spin boxes, line edits,
# tabs, progress bars, buttons, labels, scroll areas, menus, tooltips, the clipboard with
# text and images (PNG), accessibility, message boxes with their details pane (a text
# edit), the Fusion and Windows styles, threads (where the platform has them). Checked by the
# suites (tests/ToolkitFeaturesTest.cpp).
qt_unused_features=(
    -no-feature-commandlinkbutton -no-feature-datetimeedit -no-feature-calendarwidget
    -no-feature-fontcombobox -no-feature-lcdnumber -no-feature-dial -no-feature-mdiarea
    -no-feature-dockwidget -no-feature-toolbox -no-feature-splashscreen -no-feature-keysequenceedit
    -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog
    -no-feature-errormessage -no-feature-wizard -no-feature-progressdialog
    -no-feature-columnview -no-feature-treewidget -no-feature-listwidget
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-datawidgetmapper
    -no-feature-undoview -no-feature-undogroup -no-feature-undostack -no-feature-undocommand
    -no-feature-syntaxhighlighter -no-feature-textbrowser -no-feature-completer
    -no-feature-style-stylesheet -no-feature-whatsthis -no-feature-systemtrayicon
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-picture -no-feature-movie
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-sessionmanager -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-timezone -no-feature-jalalicalendar -no-feature-hijricalendar
    -no-feature-islamiccivilcalendar -no-feature-transposeproxymodel
    -no-feature-concatenatetablesproxymodel
    # widgets none of the windows has: the table and menus need none of them (tool and menu
    # bars, radio buttons and group boxes stay: the toolkit's own sources and the Windows
    # style include their headers whatever the features; so do sliders, which scroll bars
    # need)
    -no-feature-stringlistmodel -no-feature-statusbar -no-feature-sizegrip -no-feature-formlayout
)

# Takes the lock of a cache entry, held until the calling script ends: a second build of the
# same entry waits for the first and then finds it built, and no one empties a folder that
# another is filling.
qt_cache_lock() {
    mkdir -p "$QUEUE_CACHE"
    exec 8>"$1.lock"
    flock 8
}

# Forgets the configure of a build folder made with another Qt: CMake keeps the toolchain
# file of the first configure and ignores a new one, so the folder would go on building
# with the Qt of before.
# usage: qt_forget_other_qt BUILD-FOLDER TOOLCHAIN-FILE
qt_forget_other_qt() {
    if [ -f "$1/CMakeCache.txt" ] && ! grep -q "^CMAKE_TOOLCHAIN_FILE:[A-Z]*=$2\$" "$1/CMakeCache.txt"; then
        rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
    fi
}
