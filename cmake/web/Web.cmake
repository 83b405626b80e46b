# The program as a web page, built with Qt for WebAssembly (scripts/web.sh): exceptions on,
# so that a conversion error reaches the error report instead of stopping the page; the
# fonts the window asks for and the toolkit's Russian catalogue as resources, since a page
# has no system to take them from; and the page itself around the program.

# The program throws and catches its errors. The toolkit is built without exceptions and
# turns catching off for everything linked with it; the program's link turns it back on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")

# The page's test (below) is this build's one test: ctest --test-dir build-web.
enable_testing()

# Liberation's fonts stand for Tahoma and Times New Roman, as on Linux; the italic serif is
# the button's.
set(QUEUE_WEB_FONTS
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf
)
set(QUEUE_WEB_CATALOGUE /usr/share/qt6/translations/qtbase_ru.qm)

# Called once the program's target exists.
function(queue_web_page)
    # Qt's exported platform target asks for exception catching off; the option would
    # override the program's own.
    get_target_property(options Qt6::Platform INTERFACE_LINK_OPTIONS)
    list(FILTER options EXCLUDE REGEX "DISABLE_EXCEPTION_CATCHING")
    set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${options}")

    target_sources(Queue PRIVATE ${PROJECT_SOURCE_DIR}/web/WebStartup.cpp)
    # The toolkit finds its catalogue through the qt.conf in the resources.
    qt_add_resources(Queue "web"
        PREFIX "/"
        BASE "${PROJECT_SOURCE_DIR}/web"
        FILES "${PROJECT_SOURCE_DIR}/web/qt/etc/qt.conf"
    )
    set_source_files_properties(${QUEUE_WEB_CATALOGUE} PROPERTIES QT_RESOURCE_ALIAS qtbase_ru.qm)
    qt_add_resources(Queue "catalogue" PREFIX "/translations" FILES ${QUEUE_WEB_CATALOGUE})
    # The fonts with only the characters a Russian program's texts and their input need,
    # cut once at configure time: they are most of the page's download.
    set(subset ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset-font.sh)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${subset})
    set(fonts)
    foreach(font ${QUEUE_WEB_FONTS})
        get_filename_component(name ${font} NAME)
        set(cut ${PROJECT_BINARY_DIR}/fonts/${name})
        if(NOT EXISTS ${cut} OR ${subset} IS_NEWER_THAN ${cut} OR ${font} IS_NEWER_THAN ${cut})
            file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
            execute_process(COMMAND bash ${subset} ${font} ${cut} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
        endif()
        set_source_files_properties(${cut} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND fonts ${cut})
    endforeach()
    qt_add_resources(Queue "fonts" PREFIX "/queue-fonts" FILES ${fonts})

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
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL queue_web_page)
