#!/usr/bin/env bash
# Fetches into FOLDER the source of the Debian qt6-base package of the installed Qt's
# version, with apt-get source through an apt configuration of its own: a deb-src entry for
# each archive the system takes its packages from, and lists and a cache of its own, so that
# the system's apt sources stay as they are. Prints the source's folder as its last line.
# usage: scripts/qt-source.sh FOLDER LOG
set -euo pipefail
work=$1 log=$2
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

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
find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1
