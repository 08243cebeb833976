# cpack -G DEB: a Debian package whose library dependencies dpkg-shlibdeps works out; the fonts
# and the SVG plugins that draw the artwork are needed at run time without being linked.
set(CPACK_PACKAGE_NAME zirmo)
set(CPACK_PACKAGE_VENDOR "The Zirmo developers")
set(CPACK_PACKAGE_CONTACT "zirmo.drills@example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${PROJECT_DESCRIPTION}
 Eight exercises from lesson 3, part D, of the textbook Kertavo, for learners of
 Hungarian as a foreign language: case suffixes on words, missing suffixes in
 sentences, numbers in words and a text with missing verbs. Accented letters are
 typed on an English keyboard through a fixed substitution of punctuation keys.")
include(CPack)
