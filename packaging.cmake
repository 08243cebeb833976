# cpack -G DEB (or the package workflow): a Debian package whose library dependencies
# dpkg-shlibdeps works out. What Qt and the program load at run time is named here: the fonts
# that the windows are drawn with, Qt's platform plugins (X11 and Wayland) and, for the bell of a
# Wayland-only session, libcanberra (opened at the first bell), the sound theme and the sound
# server's backend.
set(CPACK_PACKAGE_NAME zirmo)
set(CPACK_PACKAGE_VENDOR "The Zirmo developers")
set(CPACK_PACKAGE_CONTACT "The Zirmo developers <zirmo.drills@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libcanberra0, qt6-qpa-plugins, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, sound-theme-freedesktop")
# The summary comes first by itself; CPack indents each of these lines by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Eight exercises from lesson 3, part D, of the textbook Kertavo, for learners of
Hungarian as a foreign language: case suffixes on words, missing suffixes in
sentences, numbers in words and a text with missing verbs. Accented letters are
typed on an English keyboard through a fixed substitution of punctuation keys.")
include(CPack)

# What a distribution expects beside the program: the manual page, the changelog and the
# licence in Debian's machine-readable form, the first two compressed as Debian compresses them.
set(ZIRMO_COMPRESSED)
foreach(file docs/zirmo.1 packaging/changelog)
    get_filename_component(name ${file} NAME)
    set(compressed ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file}
            ${PROJECT_BINARY_DIR}/compressed/${name}
        COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/compressed/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/${file}
        VERBATIM)
    list(APPEND ZIRMO_COMPRESSED ${compressed})
endforeach()
add_custom_target(zirmo_compressed_docs ALL DEPENDS ${ZIRMO_COMPRESSED})
install(FILES ${PROJECT_BINARY_DIR}/compressed/zirmo.1.gz DESTINATION share/man/man1)
install(FILES ${PROJECT_BINARY_DIR}/compressed/changelog.gz packaging/copyright
    DESTINATION share/doc/zirmo)
