#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the Windows program that only it needs, each in a temporary folder with a Wine
# prefix of its own (cmake/windows/wine-run.sh):
#   executable  its header (64-bit, a window program) and imports (Windows' own DLLs only)
#   window      the program, alone in a folder, on a virtual screen: its caption, a run made
#               with the keyboard alone that fills the five fields, the error box of the
#               conversion, owned by the main window, and a field's context menu
#   zip         the portable zip: the program, its text and the licence, whole
#   installer   the installer in Russian with the licence on its licence page, each page's
#               caption, texts and branding line the program's own; run through its pages
#               for all users, the installed program started from its Start menu entry, the
#               Start menu's Russian folder and entries, the entry in the list of installed
#               programs; run again over it, the question about the earlier install asked
#               after the mode's page, answered yes and cancelled on the next page, which
#               leaves the earlier install whole, and answered yes through, which replaces
#               it; then the silent uninstall, after which nothing it installed is left; and
#               the same for the current user alone, in the user's own folders
# usage: windows-test.sh CHECK BUILD-DIR PROGRAM.exe OBJDUMP VERSION INSTALLERWINDOWS.exe
set -euo pipefail
check=$1 build=$2 exe=$3 objdump=$4 version=$5 installer_windows=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$(cd "$here/../../cmake/windows" && pwd)/wine-run.sh
# shellcheck source=../x11.sh
source "$here/../x11.sh"
# shellcheck source=../wait.sh
source "$here/../wait.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
export WINEPREFIX=$work/pfx
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
# Runs a Windows program in the check's prefix.
run() { bash "$wine_run" "$WINEPREFIX" "$@"; }

# The first visible window of the program that is not one of WINDOW..., waiting up to 30 s.
new_window() {
    local found=
    other_window() {
        local w
        for w in $(xdotool search --onlyvisible --classname '^queue\.exe$' 2>/dev/null); do
            [[ " $* " == *" $w "* ]] || { found=$w; return 0; }
        done
        return 1
    }
    wait_until 30 other_window "$@" && echo "$found"
    return 0
}
# Runs COMMAND... until it succeeds, for up to 30 s; fails with WHAT when it never does.
eventually() {
    local what=$1
    shift
    wait_until 30 "$@" || fail "$what"
}
# The X server hands the program the keys in order, so keys need no pause between them:
# what reads their effect waits for it.
keys() { xdotool key --delay 60 "$@"; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_filled() { [ -n "$(clipboard)" ]; }
# Empties the clipboard, for a copy whose text then shows in it.
clear_clipboard() { printf '' | xclip -i -selection clipboard; }
# The text of the field that is COUNT presses of Tab after the button, which then has the
# focus again: the tab order has nine stops. The copy is waited for up to 5 s; an empty
# field copies nothing, and reads as empty.
field() {
    clear_clipboard
    keys $(printf 'Tab %.0s' $(seq "$1")) ctrl+a ctrl+c
    wait_until 5 clipboard_filled || true
    clipboard
    keys $(printf 'Tab %.0s' $(seq "$1" 8))
}
focused_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
shown() { xdotool search --onlyvisible --classname '^queue\.exe$' 2>/dev/null | grep -qx "$1"; }
figure_shown() { [[ $(field "$1") =~ ^-?[0-9]+\ мин$ ]]; }
# A value of the registry, exported by Wine's regedit (which writes UTF-16).
registry() {
    local key=$1 name=$2 file=$work/key.reg
    run regedit /E "$(printf 'Z:%s' "${file//\//\\}")" "$key" >/dev/null 2>&1 || true
    [ -f "$file" ] || return 0
    local pattern="\"$name\""
    [ "$name" = @ ] && pattern=@
    iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r' | sed -n "s/^$pattern=//p"
    rm -f "$file"
}

case $check in
executable)
    headers=$("$objdump" -p "$exe")
    grep -q 'file format pei-x86-64' <<<"$headers" || [[ $exe == *i686* ]] ||
        fail "not a 64-bit program: $(grep 'file format' <<<"$headers")"
    grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]+\(Windows GUI\)' <<<"$headers" ||
        fail "not a window program: $(grep '^Subsystem' <<<"$headers")"
    # The download's size, which the toolkit's options keep down (scripts/windows-qt.sh,
    # qt-prepare.sh).
    size=$(stat -c %s "$exe")
    echo "size: $size bytes"
    [ "$size" -le 11000000 ] || fail "the program is $size bytes, more than 11 MB"
    mapfile -t dlls < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
    [ ${#dlls[@]} -gt 0 ] || fail "no imports found"
    echo "imports: ${dlls[*]}"
    # Windows' own DLLs are those a new Windows system has, as Wine's new prefix has each,
    # and the API sets, names that Windows itself resolves to its DLLs.
    run cmd /c exit >/dev/null 2>&1 || fail "Wine could not make the check's prefix"
    system=$WINEPREFIX/drive_c/windows/system32
    for dll in "${dlls[@]}"; do
        case ${dll,,} in
            lib*|qt*) fail "imports $dll, which is not Windows' own" ;;
            api-ms-win-*|ext-ms-win-*) continue ;;
        esac
        [ -n "$(find "$system" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
            fail "imports $dll, which Windows does not have"
    done
    ;;

window)
    exec bash "$here/../xvfb-run.sh" -s "-screen 0 1600x1000x24 -dpi 96" bash "$0" window-shown "${@:2}"
    ;;
window-shown)
    # Alone in its folder: the program needs nothing beside it.
    mkdir "$work/alone"
    cp "$exe" "$work/alone/Queue.exe"
    run "$work/alone/Queue.exe" >"$work/wine.log" 2>&1 &
    main=$(new_window)
    [ -n "$main" ] || { cat "$work/wine.log" >&2; fail "the program showed no window"; }
    expect_caption "$main" "моделирование очереди"
    eventually "the window never took the keyboard's focus" focused_on "$main"

    # The focus starts on the button; the bounds and the customer are typed, the button
    # pressed with the space bar.
    keys Tab; xdotool type 6; keys Tab; xdotool type 5; keys Tab Tab Tab; xdotool type 10
    keys Tab Tab Tab Tab space
    eventually "the run filled no average" figure_shown 7
    declare -A typed=([1]=6 [2]=5 [5]=10)
    for stop in 1 2 5; do
        [ "$(field $stop)" = "${typed[$stop]}" ] || fail "field $stop holds '$(field $stop)', not '${typed[$stop]}'"
    done
    declare -A figures
    for stop in 3 4 6 7 8; do
        figures[$stop]=$(field $stop)
        [[ ${figures[$stop]} =~ ^-?[0-9]+\ мин$ ]] || fail "output field $stop holds '${figures[$stop]}'"
    done
    # A customer's time in the shop is the time in the queue and at least a minute's service.
    (( ${figures[3]% *} > ${figures[4]% *} )) ||
        fail "time in the shop ${figures[3]} is not longer than the time in the queue ${figures[4]}"
    echo "after a run: ${figures[3]}, ${figures[4]}, ${figures[6]}, ${figures[7]}, ${figures[8]}"

    # A letter in the first field: the error box, captioned with the program's title; Ctrl+C
    # copies its text, as on Windows.
    keys Tab; xdotool type x
    box=$(new_window "$main")
    [ -n "$box" ] || fail "no error box for the text 'x'"
    [ "$(xdotool getwindowname "$box")" = Queue ] || fail "the box's caption is '$(xdotool getwindowname "$box")'"
    # It belongs to the main window, which Windows then keeps below it.
    owners=$(run "$installer_windows" list 2>/dev/null | awk -F '\t' '$1 == "window" && $3 == "[Queue]" { print $4 }')
    [ "$owners" = "[моделирование очереди]" ] || fail "the box's owner: '$owners', not the main window"
    clear_clipboard
    keys ctrl+c
    eventually "the box copied nothing to the clipboard" clipboard_filled
    message=$(clipboard | tr -d '\r')
    grep -qxF "'x' is not a valid integer value." <<<"$message" || fail "the box says: $message"
    keys Return
    gone() { ! shown "$box"; }
    eventually "the box stays open after Enter" gone
    clear_clipboard
    keys ctrl+a ctrl+c
    eventually "the field copied nothing after the box" clipboard_filled
    [ "$(clipboard)" = x ] || fail "after the box, the field holds '$(clipboard)', not the text typed"

    # The field's context menu, from the keyboard: a window of its own over the field.
    keys shift+F10
    menu=$(new_window "$main")
    [ -n "$menu" ] || fail "no context menu"
    read -r mx my < <(xdotool getwindowgeometry "$menu" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    read -r wx wy < <(xdotool getwindowgeometry "$main" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    (( mx > wx + 288 && mx < wx + 500 && my > wy + 32 && my < wy + 120 )) ||
        fail "the menu stands at $mx,$my, not at the first field of the window at $wx,$wy"
    ;;

zip)
    cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    zip=$(find "$work/package" -maxdepth 1 -name 'Queue-*.zip' -print -quit)
    [ -n "$zip" ] || fail "CPack made no zip"
    (cd "$work" && cmake -E tar xf "$zip")
    folder=$work/$(basename "$zip" .zip)
    [ "$(cd "$folder" && find . -type f | sort | tr '\n' ' ')" = "./LICENSE.txt ./Queue.exe ./README.txt " ] ||
        fail "the zip holds: $(cd "$work" && find . -path ./package -prune -o -type f -print)"
    # The licence as Windows' Notepad shows it: Windows' line ends, the notice of the GPL 3 or
    # any later version, and then the licence's whole text.
    licence=$folder/LICENSE.txt
    [ "$(grep -c $'\r$' "$licence")" = "$(wc -l <"$licence")" ] || fail "LICENSE.txt has lines without Windows' line end"
    tr -d '\r' <"$licence" | grep -q 'either version 3 of the License, or (at your option) any later' ||
        fail "LICENSE.txt does not say: version 3 or any later version"
    cmp <(tr -d '\r' <"$licence" | tail -n "$(wc -l <"$here/../../LICENSE")") "$here/../../LICENSE" ||
        fail "LICENSE.txt does not end in the whole text of LICENSE"
    # The short text the same way, whole, and telling of the display scale of 150 %, at which
    # the main window does not show whole.
    readme=$folder/README.txt
    [ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "README.txt has lines without Windows' line end"
    cmp <(tr -d '\r' <"$readme") "$here/../../windows/README.txt" || fail "README.txt is not the whole of windows/README.txt"
    tr -d '\r' <"$readme" | grep -q '^При масштабе экрана 150 %' || fail "README.txt does not tell of the scale of 150 %"
    echo "zip: $(cd "$folder" && echo *), $(wc -l <"$licence") lines of licence, $(wc -l <"$readme") of README.txt"
    ;;

installer)
    exec bash "$here/../xvfb-run.sh" -s "-screen 0 1600x1000x24 -dpi 96" bash "$0" installer-shown "${@:2}"
    ;;
installer-shown)
    cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    setup=$(find "$work/package" -maxdepth 1 -name 'Queue-*-setup.exe' -print -quit)
    [ -n "$setup" ] || fail "CPack made no installer"
    # The licence page shows the licence, not CPack's placeholder.
    script=$(find "$work/package" -name project.nsi -print -quit)
    page=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"/\1/p' "$script")
    [ -f "$page" ] && grep -q 'GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007' "$page" ||
        fail "the licence page shows '$page': $(head -c 300 "$page" 2>/dev/null)"
    run cmd /c exit >/dev/null 2>&1
    wineserver -w

    # What the prefix holds (its temporary folders aside): the uninstall must leave this.
    snapshot() { (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print | sort); }
    snapshot >"$work/before"

    # Runs the installer as a user does, on a system in English, and goes through its
    # windows until it ends: on each new sight of them (InstallerWindows list, appended to
    # LOG) the first RULE, TEXT:ID, whose text the window that takes input shows presses
    # the control ID; with none, the default button (ID 1: «Далее», «Установить»,
    # «Готово»; the mode page keeps its choice). Where nothing could be pressed (the
    # button not yet enabled, or the page gone on) the windows are looked at again. The last
    # page starts the installed program, unless a rule ended the installer before it.
    # usage: installer_run LOG [RULE ...] [-- INSTALLER-OPTION ...]
    installer_run() {
        local log=$1 rules=() options=() last="" now taking id rule shown
        shift
        while [ $# -gt 0 ] && [ "$1" != -- ]; do rules+=("$1"); shift; done
        [ $# -gt 0 ] && shift && options=("$@")
        : >"$log"
        LANG=C.UTF-8 run "${installer_program:-$setup}" "${options[@]}" >/dev/null 2>&1 &
        local installer=$! ours=false seen=false end=$(( $(now_us) + 120000000 ))
        while (( $(now_us) < end )); do
            now=$(run "$installer_windows" list 2>/dev/null || true)
            ours=false
            grep -q '^window.*\[\(Установка\|Удаление\)' <<<"$now" && ours=true seen=true
            # The uninstaller runs a copy of itself and ends at once: its windows are waited for.
            if ! kill -0 "$installer" 2>/dev/null && ! $ours && $seen; then break; fi
            # Nothing new: looked at again after a short poll.
            if [ -z "$now" ] || [ "$now" = "$last" ]; then
                sleep 0.2
                continue
            fi
            last=$now
            printf '%s\n----\n' "$now" >>"$log"
            taking=$(awk -F '\t' '/^window\t/ { on = ($2 == "enabled") } on' <<<"$now")
            grep -q '^window.*\[\(Установка\|Удаление\)' <<<"$taking" || continue
            # The page is told by its title (the header's, or the first and last pages'),
            # a box by its text; the press goes only to what still shows it.
            id=1
            shown=$(awk -F '\t' '($2 == 1037 || $2 == 1201 && $3 == "Static") && $4 != "" { print $4; exit }' <<<"$taking")
            for rule in "${rules[@]}"; do
                if grep -qF -- "${rule%:*}" <<<"$taking"; then id=${rule##*:} shown=${rule%:*}; break; fi
            done
            [ -n "$shown" ] && run "$installer_windows" press "$id" "$shown" >/dev/null 2>&1 || last=""
        done
        { kill -0 "$installer" 2>/dev/null || $ours; } &&
            fail "${installer_program:-the installer} ${options[*]:-without options} did not end; it last showed: $last"
        wait "$installer" || true
    }
    # The texts of the installer's own windows in LOG, one a line (the licence's text and
    # the edited fields, the folder and the Start menu's folder, aside).
    installer_texts() {
        awk -F '\t' '/^window\t/ { ours = ($3 ~ /^\[(Установка|Удаление)/); if (ours) print $3; next }
                     ours && $3 != "RichEdit20W" && $3 != "Edit" && $4 != "" { print $4 }' "$1"
    }
    # Checks each window of the installer in LOG: its caption, with no blank at its end (the
    # pages once added one), the quotes and the program's name in its texts, and the line
    # above its buttons, which names the program and its version, not NSIS.
    # usage: check_installer_texts LOG [CAPTION]
    check_installer_texts() {
        local log=$1 caption=${2:-Установка «Моделирование очереди»} texts captions
        texts=$(installer_texts "$log")
        captions=$(grep '^\[' <<<"$texts" | sort -u)
        [ "$captions" = "[$caption]" ] || fail "the captions: $captions"
        ! grep -n '"' <<<"$texts" >&2 || fail "straight quotes in the installer's texts above"
        ! grep -n 'моделирование очереди' <<<"$texts" >&2 || fail "the program's name in lower case above"
        ! grep -n 'Nullsoft\|NSIS' <<<"$texts" >&2 || fail "the installer names NSIS above"
        awk -F '\t' '$2 == 1028 { print $4 }' "$log" | sort -u | grep -qxF "Моделирование очереди $version" ||
            fail "the line above the buttons: $(awk -F '\t' '$2 == 1028' "$log" | sort -u)"
    }
    # The pages' titles in the order LOG shows them first (the header's, ID 1037, or the first
    # and last pages', ID 1201), and the question about an earlier install as "?".
    page_order() {
        awk -F '\t' '($2 == 1037 || $2 == 1201 && $3 == "Static") && !seen[$4]++ { print $4 }
                     $4 ~ /уже установлена/ && !asked++ { print "?" }' "$1"
    }
    # Runs the program, not the installer, with installer_run.
    installer_program=
    # Installs through the pages, answering yes where an earlier install is found; the last
    # page then starts the installed program.
    gui_install() {
        installer_run "$work/pages.log" "уже установлена:6" -- "$@"
        check_installer_texts "$work/pages.log"
        [ -n "$(new_window)" ] || fail "the installer's last page did not start the program"
        wineserver -k
        wineserver -w
    }
    # The installer run again over the install whose uninstall entry is KEY, with the same
    # OPTIONs: it asks about the earlier install once the user has chosen whom to install
    # for, naming its folder, and removes it only when the installing begins. Answered yes
    # and cancelled on the next page (the folder's), it leaves the earlier install whole: the
    # same files, Start menu and entry. Answered yes and gone through, it replaces the
    # earlier install with the same files and entry.
    # usage: rerun_over KEY [INSTALLER-OPTION ...]
    rerun_over() {
        local key=$1 entry_before entry_after uninstaller earlier pages
        shift
        entry() { for name in DisplayName DisplayVersion Publisher UninstallString StartMenu; do registry "$key" $name; done; }
        snapshot >"$work/installed"
        entry_before=$(entry)
        uninstaller=$(registry "$key" UninstallString)
        earlier=$(sed 's/^"\\"\(.*\)\\\\Uninstall\.exe\\""$/\1/; s/\\\\/\\/g' <<<"$uninstaller")
        installer_run "$work/cancelled.log" "уже установлена:6" "Выбор папки установки:2" "отменить установку:6" -- "$@"
        check_installer_texts "$work/cancelled.log"
        pages=$(page_order "$work/cancelled.log" | paste -sd '|')
        [ "$pages" = "Вас приветствует мастер установки «Моделирование очереди»|Лицензия|Режим установки|?|Выбор папки установки" ] ||
            fail "asked about the earlier install where the pages run: $pages"
        grep -qF "уже установлена в папку $earlier." "$work/cancelled.log" ||
            fail "the question does not name the folder $earlier: $(grep 'уже установлена' "$work/cancelled.log" | head -1)"
        wineserver -w
        snapshot >"$work/after-cancel"
        diff "$work/installed" "$work/after-cancel" >&2 || fail "the cancelled install changed the files above"
        entry_after=$(entry)
        [ "$entry_after" = "$entry_before" ] || fail "after the cancel the entry reads: $entry_after"
        echo "run again${*:+ $*}, yes to removing the earlier install in $earlier, cancelled on the folder's page: the earlier install whole"
        gui_install "$@"
        snapshot >"$work/replaced"
        diff "$work/installed" "$work/replaced" >&2 || fail "the install over the earlier one differs from it as above"
        entry_after=$(entry)
        [ "$entry_after" = "$entry_before" ] || fail "after the new install the entry reads: $entry_after"
        echo "run again${*:+ $*}, yes through: the earlier install replaced by the same files and entry"
    }
    # Whether a key of the registry is there at all.
    has_key() {
        local file=$work/has.reg
        rm -f "$file"
        run regedit /E "$(printf 'Z:%s' "${file//\//\\}")" "$1" >/dev/null 2>&1 || true
        [ -s "$file" ]
    }

    # For all users: an administrator's default (Wine's user is one). The pages come in
    # order, and nothing asks about an earlier install.
    gui_install
    pages=$(page_order "$work/pages.log" | paste -sd '|')
    [ "$pages" = "Вас приветствует мастер установки «Моделирование очереди»|Лицензия|Режим установки|Выбор папки установки|Папка в меню «Пуск»|Копирование файлов|Завершение работы мастера установки «Моделирование очереди»" ] ||
        fail "the installer's pages: $pages"
    folder="$WINEPREFIX/drive_c/Program Files/Queue"
    for file in Queue.exe README.txt LICENSE.txt Uninstall.exe; do
        [ -f "$folder/$file" ] || fail "the installer put no $file into Program Files\\Queue"
    done
    [ "$(grep -c $'\r$' "$folder/README.txt")" = "$(wc -l <"$folder/README.txt")" ] ||
        fail "the installed README.txt has lines without Windows' line end"
    # The Start menu's folder holds the program's entry and the uninstaller's, all in Russian.
    menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Моделирование очереди"
    entry="$menu/Моделирование очереди.lnk"
    [ "$(cd "$menu" 2>/dev/null && LC_ALL=C ls)" = "$(printf '%s\n' 'Моделирование очереди.lnk' 'Удалить «Моделирование очереди».lnk')" ] ||
        fail "the Start menu holds: $(cd "$(dirname "$menu")" && find . -name '*.lnk')"

    key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Queue'
    [ "$(registry "$key" DisplayName)" = '"Моделирование очереди"' ] || fail "uninstall entry's name: $(registry "$key" DisplayName)"
    [ "$(registry "$key" DisplayVersion)" = "\"$version\"" ] || fail "uninstall entry's version: $(registry "$key" DisplayVersion)"
    [ "$(registry "$key" Publisher)" = '"Разработчики программы «Моделирование очереди»"' ] || fail "uninstall entry's publisher: $(registry "$key" Publisher)"
    [ "$(registry "$key" DisplayIcon)" = '"C:\\Program Files\\Queue\\Queue.exe"' ] || fail "uninstall entry's icon: $(registry "$key" DisplayIcon)"
    size=$(registry "$key" EstimatedSize)
    kilobytes=$(( ($(du -sb "$folder" | cut -f1) + 1023) / 1024 ))
    [[ $size == dword:* ]] && (( 16#${size#dword:} > kilobytes * 9 / 10 && 16#${size#dword:} <= kilobytes + 64 )) ||
        fail "uninstall entry's size: $size, the folder holds $kilobytes KB"
    echo "installed: $(cd "$folder" && echo *); Start menu: $(basename "$menu"): $(cd "$menu" && echo *)"
    echo "uninstall entry: $(registry "$key" DisplayName) $(registry "$key" DisplayVersion)" \
         "$(registry "$key" Publisher), icon $(registry "$key" DisplayIcon), $((16#${size#dword:})) KB"
    uninstaller=$(registry "$key" UninstallString)
    [ "$uninstaller" = '"\"C:\\Program Files\\Queue\\Uninstall.exe\""' ] || fail "uninstall entry's command: $uninstaller"

    # The installed program, started as the Start menu starts it: through the entry.
    run start /unix "$entry" >/dev/null 2>&1
    main=$(new_window)
    [ -n "$main" ] || fail "the installed program showed no window"
    expect_caption "$main" "моделирование очереди"
    wineserver -k
    wineserver -w

    rerun_over "$key"

    run "$folder/Uninstall.exe" /S
    wineserver -w
    [ ! -e "$folder" ] || fail "left after the uninstall: $(cd "$folder" && find .)"
    [ ! -e "$menu" ] || fail "the Start menu folder is left after the uninstall"
    [ -z "$(registry "$key" DisplayName)" ] || fail "the uninstall entry is left"
    [ -z "$(registry 'HKEY_LOCAL_MACHINE\Software\Queue developers\Queue' '@')" ] || fail "the install folder's key is left"
    ! has_key 'HKEY_LOCAL_MACHINE\Software\Queue developers' || fail "the vendor's key is left, empty"
    snapshot >"$work/after"
    diff "$work/before" "$work/after" >&2 || fail "the uninstall left the files above"
    echo "after the uninstall: the prefix's files as before the install, no uninstall entry"

    # For the current user alone, as a student without administrator rights installs it
    # (the mode page, chosen here on the command line): no elevation, into the user's
    # programs folder, Start menu and list of installed programs; nothing for all users.
    gui_install /CurrentUser
    user_folder=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/Queue)
    for file in Queue.exe README.txt LICENSE.txt Uninstall.exe; do
        [ -f "$user_folder/$file" ] || fail "the install for the current user put no $file into AppData\\Local\\Programs\\Queue"
    done
    [ ! -e "$folder" ] || fail "the install for the current user wrote into Program Files"
    user_menu=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs)/"Моделирование очереди"
    [ "$(cd "$user_menu" 2>/dev/null && LC_ALL=C ls)" = "$(printf '%s\n' 'Моделирование очереди.lnk' 'Удалить «Моделирование очереди».lnk')" ] ||
        fail "the user's Start menu holds: $(cd "$user_menu" 2>/dev/null && ls)"
    [ ! -e "$menu" ] || fail "the install for the current user wrote into the Start menu of all users"
    user_key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Queue'
    [ "$(registry "$user_key" DisplayName)" = '"Моделирование очереди"' ] ||
        fail "the user's uninstall entry's name: $(registry "$user_key" DisplayName)"
    [ -z "$(registry "$key" DisplayName)" ] || fail "the install for the current user made an entry for all users"
    echo "installed for the current user: $(cd "$user_folder" && echo *) in ${user_folder#"$WINEPREFIX"/drive_c/}"
    rerun_over "$user_key" /CurrentUser
    # This time through the uninstaller's pages, as the Start menu's entry starts it: its
    # captions and texts too are the program's own.
    installer_program=$user_folder/Uninstall.exe installer_run "$work/uninstall.log"
    check_installer_texts "$work/uninstall.log" "Удаление «Моделирование очереди»"
    pages=$(page_order "$work/uninstall.log" | paste -sd '|')
    [ "$pages" = "Удаление «Моделирование очереди»|Удаление завершено" ] || fail "the uninstaller's pages: $pages"
    wineserver -w
    [ ! -e "$user_folder" ] || fail "left after the user's uninstall: $(cd "$user_folder" && find .)"
    [ ! -e "$user_menu" ] || fail "the user's Start menu folder is left after the uninstall"
    [ -z "$(registry "$user_key" DisplayName)" ] || fail "the user's uninstall entry is left"
    ! has_key 'HKEY_CURRENT_USER\Software\Queue developers' || fail "the vendor's key of the user is left"
    # The user's programs folder itself is Windows' own (a new Wine prefix lacks it), there
    # for every program installed per user, and stays.
    snapshot | grep -vx '\./users/[^/]*/AppData/Local/Programs' >"$work/after"
    diff "$work/before" "$work/after" >&2 || fail "the user's uninstall left the files above"
    echo "after the user's uninstall: the prefix's files as before the install"
    ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
echo "PASS: ${check%-shown}"
