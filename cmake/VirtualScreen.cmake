# SPDX-License-Identifier: GPL-3.0-or-later
# The headless platform with one screen of a chosen size, for the window tests and the
# window's benchmark: the platform's own screen, 800 x 800, is too small for the window.

# Writes the screen's file into the calling directory's build folder and sets OUT to the
# value of QT_QPA_PLATFORM that gives one screen of WIDTH x HEIGHT pixels at 96 dpi.
function(virtual_screen width height out)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/screen-${width}x${height}.json)
    file(WRITE ${file} "{ \"screens\": [ { \"name\": \"${width}x${height}\", \"width\": ${width}, \"height\": ${height}, \"logicalDpi\": 96 } ] }\n")
    set(${out} offscreen:configfile=${file} PARENT_SCOPE)
endfunction()
