#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of a room of ui/ includes only its own room's headers, those of the rooms it
# may use, the model's, and the toolkit's and the standard library's: the arrows point one
# way, main → run, series → chart, text, window, report → model, with no cycle.
# usage: tests/rooms-test.sh SOURCE-ROOT
set -euo pipefail
root=$1
declare -A may=(
    [main]="main run series chart report text window"
    [run]="run chart report text window"
    [series]="series chart report text window"
    [chart]="chart text"
    [text]="text"
    [window]="window"
    [report]="report"
)
# Where each of the program's own headers lives (the toolkit's generated ui_*.h go with
# the room whose form they come from).
declare -A home
for room in "${!may[@]}"; do
    for file in "$root"/ui/"$room"/*.h "$root"/ui/"$room"/*.ui; do
        [ -e "$file" ] || continue
        name=$(basename "$file")
        [[ $name == *.ui ]] && name=ui_${name%.ui}.h
        home[$name]=$room
    done
done
for file in "$root"/model/*.h; do home[$(basename "$file")]=model; done
for file in "$root"/conversion/*.h; do home[$(basename "$file")]=conversion; done

status=0
for room in "${!may[@]}"; do
    allowed=" ${may[$room]} model "
    [ "$room" = main ] && allowed+="conversion "
    for file in "$root"/ui/"$room"/*; do
        case $file in *.h|*.cpp) ;; *) continue ;; esac
        while read -r included; do
            where=${home[$included]:-}
            if [ -z "$where" ]; then
                echo "${file#"$root"/}: includes \"$included\", which no room of ui/ nor the model holds"
                status=1
            elif [[ $allowed != *" $where "* ]]; then
                echo "${file#"$root"/}: includes \"$included\" from ui/$where/, which $room/ may not use"
                status=1
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | grep -v '\.moc$')
    done
done
# Nothing is left in ui/ itself, outside a room.
for file in "$root"/ui/*; do
    case $file in */CMakeLists.txt) ;; *) [ -d "$file" ] || { echo "${file#"$root"/}: outside every room"; status=1; } ;; esac
done
exit $status
