# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit Windows (i686) with mingw-w64.
set(QUEUE_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
