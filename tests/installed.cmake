# Installs the build into a fresh prefix and validates what a desktop reads of it: the entry,
# the metadata and the icon, all under the program's one id.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P installed.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/zirmo share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${APP_ID}.svg)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# Both validators print nothing for a file without errors and warnings.
execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/${APP_ID}.desktop"
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE valid)
if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop entry: ${said}")
endif()
execute_process(COMMAND appstreamcli validate --no-net --no-color
    "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml"
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE valid)
if(NOT valid EQUAL 0 OR said MATCHES "(^|\n)[EW]:")
    message(FATAL_ERROR "metainfo: ${said}")
endif()
file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "the entry names the icon ${icon}")
endif()
