# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Windows (x86-64) with mingw-w64.
set(QUEUE_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
