#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's model against the desktop's: bench/ModelSpeed.cpp built natively (the bench
# preset, as the program ships) and for the page (scripts/web.sh), each run on one pinned
# core, the page's in node. Prints both reports, each task's ratio (node / native) and the
# total's, with the goal: at most 2. Fails where the two builds' checksums differ or the
# total's ratio is over 2. CORE is the core both run on (one after the other), 1 by default.
# usage: scripts/web-bench.sh [CORE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
core=${1:-1}
"$root/scripts/build.sh" bench >/dev/null
"$root/scripts/web.sh" >/dev/null
native=$(taskset -c "$core" "$root/build-bench/bench/ModelSpeed")
page=$(taskset -c "$core" node "$root/build-web/bench/node/ModelSpeed.js")
echo "Native:"; echo "$native"
echo "Node:"; echo "$page"
echo
echo "Node / native, one core each:"
awk -v native="$native" -v page="$page" '
    function read(text, into,   lines, n, i, f) {
        n = split(text, lines, "\n")
        for (i = 1; i <= n; i++) {
            split(lines[i], f, " ")
            if (f[1] == "task") into[f[2]] = f[3]
            else if (f[1] == "total" || f[1] == "checksum") into[f[1]] = f[2]
        }
    }
    BEGIN {
        read(native, a); read(page, b)
        for (name in a)
            if (name != "total" && name != "checksum")
                printf "  %-24s %6.2f\n", name, b[name] / a[name]
        ratio = b["total"] / a["total"]
        printf "Model in node / native: %.2f (goal: at most 2)\n", ratio
        if (a["checksum"] != b["checksum"]) { print "the two builds did different work: checksums " a["checksum"] " and " b["checksum"]; exit 1 }
        exit ratio <= 2 ? 0 : 1
    }'
