# A web page has no system to take anything from: the program carries the toolkit's Russian
# catalogue and the fonts the window asks for. Liberation's fonts stand for Tahoma and Times
# New Roman, as on Linux; the italic serif is the button's.
queue_carry_toolkit_catalogue(application)

set(fonts
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf
)
foreach(font ${fonts})
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
qt_add_resources(application "fonts" PREFIX "/queue-fonts" FILES ${fonts})
