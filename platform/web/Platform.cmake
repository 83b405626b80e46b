# SPDX-License-Identifier: GPL-3.0-or-later
# A web page has no system to take anything from: the program carries the toolkit's Russian
# catalogue and the fonts the window asks for. Liberation's fonts stand for Tahoma and Times
# New Roman, as on Linux; the italic serif is the button's.
queue_carry_toolkit_catalogue(application)

set(fonts
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf
)
# The fonts with only the characters a Russian program's texts and their input need, cut
# once at configure time: they are most of the page's download.
set(subset ${PROJECT_SOURCE_DIR}/cmake/web/subset-font.sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${subset})
set(cutFonts)
foreach(font ${fonts})
    get_filename_component(name ${font} NAME)
    set(cut ${PROJECT_BINARY_DIR}/fonts/${name})
    if(NOT EXISTS ${cut} OR ${subset} IS_NEWER_THAN ${cut} OR ${font} IS_NEWER_THAN ${cut})
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
        execute_process(COMMAND bash ${subset} ${font} ${cut} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
    endif()
    set_source_files_properties(${cut} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND cutFonts ${cut})
endforeach()
# The signs of the texts that Liberation Sans lacks (the ceiling's brackets of Stein's
# rule), from DejaVu Sans, as a family of their own that the program falls back on.
set(signs ${PROJECT_BINARY_DIR}/fonts/DejaVuSans.ttf)
set(signsSource /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${signs} OR ${subset} IS_NEWER_THAN ${signs} OR ${signsSource} IS_NEWER_THAN ${signs})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
    execute_process(COMMAND bash ${subset} ${signsSource} ${signs} U+2308-230B "Queue Signs"
                    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
endif()
set_source_files_properties(${signs} PROPERTIES QT_RESOURCE_ALIAS DejaVuSans.ttf)
list(APPEND cutFonts ${signs})
qt_add_resources(application "fonts" PREFIX "/queue-fonts" FILES ${cutFonts})
