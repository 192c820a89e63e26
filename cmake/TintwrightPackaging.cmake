# A Debian package of what `cmake --install` puts in place: `cpack -G DEB` in the build folder.
# Its Depends come from the libraries the installed programs link, through dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tintwright)
set(CPACK_PACKAGE_VENDOR "The Tintwright developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The version record's form, checked against the changelog's newest entry (TintwrightChangelog).
set(CPACK_PACKAGE_VERSION "${TINTWRIGHT_PACKAGE_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Tintwright developers <tintwright@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tintwright.example.org")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tintwright)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform and icon plugins at run time, out of sight of dpkg-shlibdeps: the X11
# and Wayland platforms and the SVG icon engine for the window's icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, libqt6svg6")
# Lines of the long description as Debian shows them, within its 80 columns: written at build
# time from the panel table (packaging/description.in), so that it names the models the panels
# show, and read when cpack packs.
tintwright_generated_doc(panel_docs packaging/description.in package_description.txt
                         TINTWRIGHT_PANELS_ PIECES labels)
add_custom_target(package_description ALL DEPENDS ${PROJECT_BINARY_DIR}/package_description.txt)
set(CPACK_TINTWRIGHT_DESCRIPTION_FILE ${PROJECT_BINARY_DIR}/package_description.txt)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_description.cmake)

include(CPack)
