# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# For the tests that look at the program's window on an X server, sourced by them. The
# window is found by the process that owns it (_NET_WM_PID) and its caption compared as
# bytes, so that neither depends on the locale the test runs in.

# Prints the first visible top-level window of process PID, waiting up to 30 s for it;
# prints nothing if none comes.
# usage: window_of PID
window_of() {
    timeout 30 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1 || true
}

# Prints the bytes of TEXT in hex, separated by blanks.
hex_bytes() {
    printf '%s' "$1" | od -An -v -tx1 | xargs
}

# Fails unless WINDOW's _NET_WM_NAME is of type UTF8_STRING and holds TEXT, byte for byte.
# usage: expect_caption WINDOW TEXT
expect_caption() {
    local held
    held=$(xprop -id "$1" -f _NET_WM_NAME 8x _NET_WM_NAME |
           sed -n 's/^_NET_WM_NAME(UTF8_STRING) = //p' | tr -d ',' | sed 's/0x//g')
    [ "$held" = "$(hex_bytes "$2")" ] && return 0
    echo "FAIL: _NET_WM_NAME is not \"$2\" in UTF-8: $(xprop -id "$1" _NET_WM_NAME)" >&2
    echo "      bytes held: ${held:-none}; expected: $(hex_bytes "$2")" >&2
    return 1
}

# Saves the window titled «Ход моделирования», frame included, to OUT, once it shows and has
# had a moment to draw; fails where it does not show within 30 s.
# usage: save_run_window OUT
save_run_window() {
    local run frame
    run=$(timeout 30 xdotool search --sync --onlyvisible --name "^Ход моделирования$" | head -1)
    [ -n "$run" ] || { echo "the run window did not open" >&2; return 1; }
    sleep 1.5
    frame=$(xwininfo -id "$run" -tree | awk '/Parent window id/{print $4}')
    import -window "$frame" "$1"
}
