#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows and the web toolkit leave out of Debian's Qt source before it is built
# (scripts/windows-qt.sh and web-qt.sh run it in the source folder, and name the cache entry
# by its text too): what a statically linked program would carry whole without ever using
# it. Each change keeps what the program sees.
# usage: (cd QT-SOURCE && bash qt-prepare.sh)
set -euo pipefail

# The styles' icons at 128 pixels: a quarter of a megabyte, for a large view of a file
# dialog or a button's icon at that size, which no window of the program shows. The 16- and
# 32-pixel ones stay, and an icon asked for larger is drawn from them.
sed -i '/styles\/images\/[a-z_-]*-128\.png/d' src/widgets/CMakeLists.txt

# The C++ library's locales and streams (0.7 MB on Windows), which the toolkit asks for in
# two places only: the number reader's lower case of the classic locale, which is ASCII's,
# and a widget's flags in a debugging dump of the object tree, written with a string stream.
# Both the same with plain characters and std::to_string.
perl -0pi -e 's{static const std::ctype<char>& cType =\s*std::use_facet<std::ctype<char> >\(std::locale::classic\(\)\);\s*return cType.tolower\(ch\);}{return ch >= '"'"'A'"'"' && ch <= '"'"'Z'"'"' ? static_cast<char>(ch - '"'"'A'"'"' + '"'"'a'"'"') : ch;}' \
    src/3rdparty/double-conversion/double-conversion/string-to-double.cc
perl -0pi -e 's{std::stringstream s;\s*s << .<.\s*<< q->width\(\) << .x. << q->height\(\)\s*<< std::showpos << q->x\(\) << q->y\(\)\s*<< .>.;\s*flags \+= s.str\(\);}{flags += "<" + std::to_string(q->width()) + "x" + std::to_string(q->height()) + (q->x() < 0 ? "" : "+") + std::to_string(q->x()) + (q->y() < 0 ? "" : "+") + std::to_string(q->y()) + ">";}' \
    src/widgets/kernel/qwidget.cpp
# Each change must have been made: a new source that no longer matches fails the build.
! grep -q 'styles/images/[a-z_-]*-128\.png' src/widgets/CMakeLists.txt
! grep -q 'std::locale::classic' src/3rdparty/double-conversion/double-conversion/string-to-double.cc
! grep -q 'std::stringstream' src/widgets/kernel/qwidget.cpp
