#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a copy of a TrueType font with only the characters a Russian program's texts and a
# user's input of them need: Latin with its accents, Greek, Cyrillic, punctuation, sub- and
# superscripts (n₀), currency, letter-like symbols (№), arrows, mathematical signs and box
# drawing. A page carries its fonts in its download, where the rest of the font (other
# scripts) is dead weight. Outlines, layout features, kerning and names stay as they are,
# and so does the empty box drawn for a missing character. What the page never uses goes:
# the hinting (the toolkit hints glyphs only on Windows, and draws them in a page as their
# outlines are) and the glyphs' own names, which nothing draws or looks up; 0.2 MB of the
# page's download in all.
# RANGES, if given, are the characters to keep instead, as fontTools writes them; FAMILY, if
# given, names the copy's family anew, so that it stands beside the font it was cut from.
# usage: subset-font.sh IN.ttf OUT.ttf [RANGES [FAMILY]]   (Debian's fontTools: python3-fonttools)
set -euo pipefail
ranges=U+0020-007E,U+00A0-024F,U+0300-036F,U+0370-03FF,U+0400-052F,U+2000-206F,U+2070-209F,U+20A0-20CF
ranges+=,U+2100-214F,U+2190-21FF,U+2200-22FF,U+2500-25FF,U+FFFD
ranges=${3:-$ranges}
/usr/bin/python3 -m fontTools.subset "$1" --output-file="$2" --unicodes="$ranges" \
    --layout-features='*' --legacy-kern --notdef-outline --notdef-glyph \
    --drop-tables+=FFTM --name-IDs='*' --name-languages='*' --name-legacy --no-hinting
if [ -n "${4:-}" ]; then
    /usr/bin/python3 - "$2" "$4" <<'RENAME'
import sys
from fontTools.ttLib import TTFont
path, family = sys.argv[1:]
font = TTFont(path)
for record in font['name'].names:
    if record.nameID in (1, 4, 16):
        record.string = family
    elif record.nameID == 6:
        record.string = family.replace(' ', '')
font.save(path)
RENAME
fi
