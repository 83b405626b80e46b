# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for Windows with Debian's mingw-w64 (the POSIX-threads compilers, which
# the standard library's threads and Qt need). QUEUE_MINGW_TRIPLET names the target:
# x86_64-w64-mingw32 or i686-w64-mingw32 (see toolchain-*.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${QUEUE_MINGW_TRIPLET}")

set(CMAKE_C_COMPILER ${QUEUE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUEUE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUEUE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUEUE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
