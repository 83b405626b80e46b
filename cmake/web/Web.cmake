# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a web page, built with Qt for WebAssembly (scripts/web.sh): exceptions on,
# so that a conversion error reaches the error report instead of stopping the page, and
# the page itself around the program. What the program carries with it in a page (its
# fonts and the toolkit's catalogue) and does differently there is in platform/web/.

# The program throws and catches its errors, with WebAssembly's own exceptions: a call that
# may throw is a plain call, where the compiler's default (-fexceptions, caught in
# JavaScript) sends every such call through a JavaScript function (and the page is 17 kB
# larger compressed with it). Every current browser has them (Chrome and Edge from 95,
# Firefox from 100, Safari from 15.2), and node from 17. The toolkit is built without
# exceptions: none is thrown in its code, and none of ours passes through it.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The page's tests (below) are this build's tests: ctest --test-dir build-web.
enable_testing()

# Called from the top level once the program's target is complete.
function(queue_web_page)
    # The toolkit's event loop leaves main by a JavaScript exception, so that the page goes
    # on with main's objects alive; WebAssembly's exceptions would catch it on its way and
    # destroy the application and its window first. main is built without exceptions: it
    # catches none, and none but that one passes through it.
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/app/main.cpp TARGET_DIRECTORY Queue
                 APPEND PROPERTY COMPILE_OPTIONS -fno-exceptions)
    # The title comes from the program file's name, as on the desktop; the link optimises
    # for size as far as it goes (-Oz: about 20 kB less than -Os, compressed).
    target_link_options(Queue PRIVATE "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/program-file.js" -Oz)
    set_property(TARGET Queue APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/program-file.js)

    # The page: index.html in place of the toolkit's sample page, and the program's icon.
    configure_file(${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_BINARY_DIR}/index.html COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/res/queue-64.png ${PROJECT_BINARY_DIR}/queue.png COPYONLY)
    file(REMOVE ${PROJECT_BINARY_DIR}/Queue.html ${PROJECT_BINARY_DIR}/qtlogo.svg)

    # The toolkit's features the program uses, where the page cannot run their test: its
    # source compiles only if none was left out of the toolkit (each of their headers
    # requires its feature).
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_library(ToolkitFeaturesCheck OBJECT ${PROJECT_SOURCE_DIR}/tests/ToolkitFeaturesTest.cpp)
    target_link_libraries(ToolkitFeaturesCheck PRIVATE Qt6::Widgets Qt6::Test)

    # The page in headless Chromium, driven by Debian's python with its websockets and PIL.
    add_test(NAME PageTest
             COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/web/page_test.py ${PROJECT_BINARY_DIR})
    # The run window in the page on a laptop's screen.
    add_test(NAME PageTest.RunWindow1366x768
             COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/web/run_window_page_test.py ${PROJECT_BINARY_DIR})
    # The series window in the page: its figures for a seed, a long series cancelled.
    add_test(NAME PageTest.SeriesWindow
             COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/web/series_page_test.py ${PROJECT_BINARY_DIR})
    # The series window's other tabs, its report's menu and download, by mouse and by touch.
    add_test(NAME PageTest.SeriesTabs
             COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/web/series_tabs_page_test.py ${PROJECT_BINARY_DIR})
    # A link with a seed: the stored table of its 73 customers; a bad parameter's sentence.
    add_test(NAME PageTest.Link
             COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/web/link_page_test.py ${PROJECT_BINARY_DIR})
endfunction()
