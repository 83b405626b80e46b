# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's own settings, cross-compiled with mingw-w64 against a static Qt
# (scripts/windows.sh).

# One executable that needs nothing beside it: the compiler's run-time libraries (C++,
# GCC's and the POSIX threads') are linked in, as Qt is.
add_link_options(-static)
# The release build's executables without their symbol tables, as they ship, and
# optimised for size (-Os in place of CMake's -O3: 0.18 MB less), as the toolkit is; the
# model, the hot code, is built for speed (model/CMakeLists.txt).
add_link_options($<$<CONFIG:Release>:-s>)
add_compile_options($<$<CONFIG:Release>:-Os>)

# The tests run under Wine, in a prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${PROJECT_BINARY_DIR}/wine)

# GoogleTest for Windows, built from Debian's source of it with the tests; find_package(GTest)
# then takes these targets (CMake looks in the redirections folder first).
if(BUILD_TESTING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake "include(GoogleTest)\n")
endif()
