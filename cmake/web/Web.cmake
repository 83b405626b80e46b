# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a web page, built with Qt for WebAssembly (scripts/web.sh): exceptions on,
# so that a conversion error reaches the error report instead of stopping the page, and
# the page itself around the program. What the program carries with it in a page (its
# fonts and the toolkit's catalogue) and does differently there is in platform/web/.

# The program throws and catches its errors. The toolkit is built without exceptions and
# turns catching off for everything linked with it; the program's link turns it back on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")

# The page's tests (below) are this build's tests: ctest --test-dir build-web.
enable_testing()

# Called from the top level once the program's target is complete.
function(queue_web_page)
    # Qt's exported platform target asks for exception catching off; the option would
    # override the program's own.
    get_target_property(options Qt6::Platform INTERFACE_LINK_OPTIONS)
    list(FILTER options EXCLUDE REGEX "DISABLE_EXCEPTION_CATCHING")
    set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${options}")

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
    # A link with a seed: the stored table of its 73 customers; a bad parameter's sentence.
    add_test(NAME PageTest.Link
             COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/web/link_page_test.py ${PROJECT_BINARY_DIR})
endfunction()
