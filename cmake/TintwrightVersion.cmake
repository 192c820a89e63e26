# The version as the programs show it: the major number, a point and the minor number in at least
# two digits, 1.02. The programs form it at run time from the project's numbers (about_texts.cpp);
# the files made before they run (both manual pages, the metainfo, the package) take it from
# TINTWRIGHT_VERSION_TEXT, formed here; version_agreement_test holds the two together.
string(LENGTH "${PROJECT_VERSION_MINOR}" minor_digits)
if(minor_digits LESS 2)
    set(TINTWRIGHT_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(TINTWRIGHT_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
