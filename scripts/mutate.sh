#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants small faults (mutants) one at a time in the given C++ files, rebuilds build-test/,
# runs the tests that cover each file and lists the faults no test caught, with the score.
#
#   scripts/mutate.sh [--seed N] [--count N] [--since COMMIT] [-R REGEX] [-j N] [FILE...]
#
#   --seed N      draws the sites with this seed (default 1): the same seed, files and
#                 count give the same mutants
#   --count N     how many mutants to draw from all sites of all files (default 20)
#   --since C     adds the .cpp files under model/ conversion/ ui/ app/ changed since commit C
#   -R REGEX      runs the ctest tests matching REGEX instead of the covering ones
#   --pick I,J    runs only mutants I, J, ... of the drawn list (to retry survivors)
#   --list        lists the drawn mutants and stops
#   -j N          ctest's parallel jobs (default 6)
#
# The covering tests of a file are the ctest tests whose program the rebuild of its first
# mutant relinks: every test program that links the file's library. Tests run by a script
# rather than a program of their own (the Wayland, window-manager and packaging tests) are
# only run through -R.
#
# Operators: a comparison flipped (< <=, > >=, == !=), && and || swapped, + and - swapped,
# * and / swapped, an integer literal off by one, a constant replaced by 0 or 1, true and
# false swapped, a unary minus or a ! dropped. Strings, characters, comments and
# preprocessor lines are skipped. A mutant that does not build is not counted.
# Each file is restored after its mutant, also on Ctrl+C or an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seed=1 count=20 since="" regex="" pick="" listOnly=0 jobs=6 timeout=120
files=()
while (($#)); do
    case $1 in
        --seed) seed=$2; shift 2 ;;
        --count) count=$2; shift 2 ;;
        --since) since=$2; shift 2 ;;
        -R) regex=$2; shift 2 ;;
        --pick) pick=$2; shift 2 ;;
        --list) listOnly=1; shift ;;
        -j) jobs=$2; shift 2 ;;
        -h|--help) sed -n '3,27p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "mutate.sh: unknown option $1" >&2; exit 2 ;;
        *) files+=("$1"); shift ;;
    esac
done
if [[ -n $since ]]; then
    while IFS= read -r f; do files+=("$f"); done < <(git diff --name-only --diff-filter=d "$since" -- \
        'model/*.cpp' 'conversion/*.cpp' 'ui/*.cpp' 'app/*.cpp')
fi
((${#files[@]})) || { echo "mutate.sh: no files given" >&2; exit 2; }
for f in "${files[@]}"; do [[ -f $f ]] || { echo "mutate.sh: no file $f" >&2; exit 2; }; done

work=$(mktemp -d)
current=""
restore() {
    if [[ -n $current ]]; then
        # Written over, not moved back: the file's new time makes the build take it again.
        cat "$work/original" > "$current"
        current=""
    fi
}
finish() {
    local rc=$?
    restore
    rm -rf "$work"
    exit "$rc"
}
trap finish EXIT
trap 'exit 130' INT TERM

# The sites: one line each, its fields file, start, end, replacement (maybe empty), line and
# what, apart by the unit separator, which no field holds and read does not merge.
python3 - "$seed" "$count" "${files[@]}" > "$work/sites" <<'EOF'
import random, re, sys

seed, count, files = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]

def code_mask(text):
    """True for each character of code: not in a comment, string, character or # line."""
    mask = [True] * len(text)
    i, n, line_start = 0, len(text), True
    while i < n:
        c = text[i]
        if line_start and c == '#':
            j = i
            while j < n and (text[j] != '\n' or text[j - 1] == '\\'):
                j += 1
            mask[i:j] = [False] * (j - i)
            i = j
            continue
        if c == '\n':
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
        elif text.startswith('R"', i) and not (i and (text[i - 1].isalnum() or text[i - 1] == '_')):
            k = text.find('(', i)
            end = ')' + text[i + 2:k] + '"'
            j = text.find(end, k)
            j = n if j < 0 else j + len(end)
        elif c == '"' or (c == "'" and not (i and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            j += 1
        else:
            i += 1
            continue
        mask[i:j] = [False] * (j - i)
        i = j
    return mask

# Binary operators with a space on both sides, so that templates and pointers stay alone.
SWAPS = {'<': ['<='], '<=': ['<'], '>': ['>='], '>=': ['>'], '==': ['!='], '!=': ['=='],
         '&&': ['||'], '||': ['&&'], '+': ['-'], '-': ['+'], '*': ['/'], '/': ['*'],
         '+=': ['-='], '-=': ['+=']}
BINARY = re.compile(r'(?<=\s)(<=|>=|==|!=|&&|\|\||\+=|-=|<|>|\+|-|\*|/)(?=\s)')
NUMBER = re.compile(r"(?<![\w.'])(\d[\d']*(\.\d*)?([eE][+-]?\d+)?|\.\d+([eE][+-]?\d+)?)([uUlLfF]*)(?![\w.'])")
WORD = re.compile(r'\b(true|false)\b')
UNARY = re.compile(r'(?:(?<=[(\[,=?:{])|(?<=return)|(?<=[(\[,=?:{] )|(?<=[*/+<>] ))-(?=[\w(])')
NOT = re.compile(r'!(?=[\w(])')

sites = []
for name in files:
    text = open(name, encoding='utf-8').read()
    mask = code_mask(text)
    def add(start, end, new, what):
        if all(mask[start:end]):
            line = text.count('\n', 0, start) + 1
            sites.append((name, start, end, new, line, what))
    for m in BINARY.finditer(text):
        for new in SWAPS[m.group(1)]:
            add(m.start(1), m.end(1), new, f'{m.group(1)} -> {new}')
    for m in NUMBER.finditer(text):
        body, suffix = m.group(1), m.group(5)
        if text[m.start() - 2:m.start()] == '0x':
            continue
        is_float = any(c in body for c in '.eE') or 'f' in suffix.lower()
        if is_float:
            value = float(body.replace("'", ''))
            for new in ('0.0', '1.0'):
                if value != float(new):
                    add(m.start(1), m.end(1), new, f'{body} -> {new}')
        else:
            value = int(body.replace("'", ''))
            for new in {value + 1, value - 1, 0, 1} - {value, -1}:
                add(m.start(1), m.end(1), str(new), f'{body} -> {new}')
    for m in WORD.finditer(text):
        new = 'false' if m.group(1) == 'true' else 'true'
        add(m.start(), m.end(), new, f'{m.group(1)} -> {new}')
    for m in UNARY.finditer(text):
        add(m.start(), m.end(), '', 'unary - dropped')
    for m in NOT.finditer(text):
        add(m.start(), m.end(), '', '! dropped')

sites.sort()
random.Random(seed).shuffle(sites)
for s in sites[:count]:
    print('\x1f'.join(map(str, s)))
print(f'{len(sites)} sites in {len(files)} files', file=sys.stderr)
EOF

if ((listOnly)); then
    nl -w3 -s' ' "$work/sites" | awk -F'\x1f' '{print $1 ":" $5 "\t" $6}'
    exit 0
fi

build() { cmake --build build-test > "$work/build.log" 2>&1; }
[[ -d build-test ]] || cmake --preset test > /dev/null
echo "Building the tree as it stands..."
build || { echo "mutate.sh: the tree does not build" >&2; exit 1; }
# The program of each test, by the test's name.
ctest --test-dir build-test --show-only=json-v1 | python3 -c '
import json, sys
for t in json.load(sys.stdin)["tests"]:
    if t.get("command"):
        print(t["name"] + "\t" + t["command"][0])' > "$work/programs"

declare -A covering
killed=0 survived=0 stillborn=0 number=0
survivors=()
while IFS=$'\x1f' read -r file start end new line what; do
    number=$((number + 1))
    if [[ -n $pick && ",$pick," != *",$number,"* ]]; then continue; fi
    cp "$file" "$work/original"
    current=$file
    python3 - "$file" "$start" "$end" "$new" <<'EOF'
import sys
name, start, end, new = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
text = open(name, encoding='utf-8').read()
open(name, 'w', encoding='utf-8').write(text[:start] + new + text[end:])
EOF
    touch "$work/stamp"
    sleep 0.01
    if ! build; then
        stillborn=$((stillborn + 1))
        printf '%3d %s:%s  %-24s does not build\n' "$number" "$file" "$line" "$what"
        restore
        continue
    fi
    if [[ -z ${covering[$file]:-} ]]; then
        names=()
        while IFS=$'\t' read -r name program; do
            [[ -f $program && $program -nt $work/stamp ]] && names+=("$name")
        done < "$work/programs"
        if ((${#names[@]})); then
            covering[$file]="^($(printf '%s|' "${names[@]}" | sed 's/[.[\]()*+?]/\\&/g; s/|$//'))\$"
        fi
    fi
    tests=${regex:-${covering[$file]:-}}
    if [[ -z $tests ]]; then
        echo "mutate.sh: no test program links $file; give -R" >&2
        exit 1
    fi
    if ctest --test-dir build-test -R "$tests" -j "$jobs" --timeout "$timeout" \
            --stop-on-failure > "$work/test.log" 2>&1; then
        survived=$((survived + 1))
        survivors+=("$(printf '%3d %s:%s  %s' "$number" "$file" "$line" "$what")")
        printf '%3d %s:%s  %-24s SURVIVED\n' "$number" "$file" "$line" "$what"
    else
        killed=$((killed + 1))
        printf '%3d %s:%s  %-24s killed\n' "$number" "$file" "$line" "$what"
    fi
    restore
done < "$work/sites"

echo "Rebuilding the tree as it stands..."
build
echo
echo "Survivors:"
((${#survivors[@]})) && printf '%s\n' "${survivors[@]}" || echo "  none"
total=$((killed + survived))
echo "Killed $killed of $total ($stillborn did not build): score" \
    "$( ((total)) && python3 -c "print(f'{$killed / $total:.2f}')" || echo -)"
