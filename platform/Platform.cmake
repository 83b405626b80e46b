# SPDX-License-Identifier: GPL-3.0-or-later
# What the program does differently on Linux, on Windows and in the browser lives here, in
# one folder per platform (linux/, windows/, web/) with the same files in each. Every file
# belongs to one layer, which declares what it defines and takes it from the folder of the
# build's target, QUEUE_PLATFORM_DIR:
#   SystemClock.cpp  the model's clock, ReadSystemClock (model/SystemClock.h)
#   Clipboard.cpp    what the run window's clipboard takes, the page's address (ui/window/Clipboard.h)
#   ClockReading.cpp what the run window calls a press's seed (ui/run/RunLinkTexts.h)
#   ReportFile.cpp   how a report is saved: a save dialog, or the page's download (ui/report/ReportFile.h)
#   Platform.cpp     the application's set-up and modal box (app/Platform.h)
#   Platform.cmake   what the program carries with it there, as resources (app/CMakeLists.txt)
if(EMSCRIPTEN)
    set(QUEUE_PLATFORM web)
elseif(WIN32)
    set(QUEUE_PLATFORM windows)
else()
    set(QUEUE_PLATFORM linux)
endif()
set(QUEUE_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/${QUEUE_PLATFORM})
# How the series window runs its work (ui/series/SeriesRunner.h): a worker thread on both
# desktops (desktop/); the page's build has no threads, so there in slices of the event
# loop (web/).
if(QUEUE_PLATFORM STREQUAL web)
    set(QUEUE_SERIES_RUNNER ${CMAKE_CURRENT_LIST_DIR}/web/SlicedSeriesRunner.cpp)
else()
    set(QUEUE_SERIES_RUNNER ${CMAKE_CURRENT_LIST_DIR}/desktop/ThreadedSeriesRunner.cpp)
endif()

# Where the system has no folder of the toolkit's translations (Windows, a web page), the
# toolkit's Russian catalogue goes into `target`'s resources, with a qt.conf that names
# that folder as the toolkit's translations: the application looks for the catalogue where
# the toolkit says it is, on every platform alike.
function(queue_carry_toolkit_catalogue target)
    find_file(QUEUE_TOOLKIT_CATALOGUE qtbase_ru.qm PATHS /usr/share/qt6/translations
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    get_filename_component(catalogues ${QUEUE_TOOLKIT_CATALOGUE} DIRECTORY)
    qt_add_resources(${target} "toolkit-texts"
        PREFIX "/translations"
        BASE "${catalogues}"
        FILES "${QUEUE_TOOLKIT_CATALOGUE}"
    )
    qt_add_resources(${target} "qt-conf"
        PREFIX "/qt/etc"
        BASE "${PROJECT_SOURCE_DIR}/platform"
        FILES "${PROJECT_SOURCE_DIR}/platform/qt.conf"
    )
endfunction()
