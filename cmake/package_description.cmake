# Read by cpack as it packs (CPACK_PROJECT_CONFIG_FILE): the package's long description, which
# the build writes from the panel table (TintwrightPackaging.cmake).
if(NOT EXISTS "${CPACK_TINTWRIGHT_DESCRIPTION_FILE}")
    message(FATAL_ERROR "No ${CPACK_TINTWRIGHT_DESCRIPTION_FILE}: build before packing")
endif()
file(READ "${CPACK_TINTWRIGHT_DESCRIPTION_FILE}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
