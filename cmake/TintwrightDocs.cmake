# The installed documentation: man pages, gzipped as Debian wants them, and the documentation
# folder with the README (which the programs' messages point to), the copyright file, the
# changelog, and beside them docs/ (the Markdown pages and the screenshot) as the README's links
# name it.

# tintwright_install_man(PAGE): installs the roff PAGE (its section from the name's last digit)
# compressed, and lists it for the man page check among the tests.
function(tintwright_install_man page)
    get_filename_component(source ${page} ABSOLUTE)
    get_filename_component(name ${page} NAME)
    string(REGEX MATCH "[1-9]$" section ${name})
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    # -n: no name or time stamp in the archive, so that a rebuild gives the same bytes.
    add_custom_command(OUTPUT ${compressed} COMMAND gzip -9n -c ${source} > ${compressed}
                       DEPENDS ${source} COMMENT "Compressing ${name}")
    add_custom_target(man_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
    set_property(GLOBAL APPEND PROPERTY TINTWRIGHT_MAN_PAGES ${source})
endfunction()

# The copyright file in Debian's machine-readable form, its license text taken from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${license}")
set(TINTWRIGHT_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright[^\n]*\n\n" "" license "${license}")
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " TINTWRIGHT_LICENSE_TEXT " ${license}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in copyright @ONLY)

set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog COMMENT "Compressing changelog")
add_custom_target(changelog ALL DEPENDS ${changelog})

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/copyright ${changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Every page in docs/, so that a page added there is installed without a list to keep.
file(GLOB pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${pages} ${PROJECT_SOURCE_DIR}/docs/screenshot.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# tintwright_generated_doc(GENERATOR TEMPLATE OUTPUT PREFIX [STRIP] PIECES PIECE...): OUTPUT in
# this build folder, made at build time from TEMPLATE here with @TINTWRIGHT_VERSION_TEXT@ and, for
# each PIECE, @<PREFIX><PIECE in capitals>@: what the GENERATOR target prints when given the
# piece's name (its blank ends stripped with STRIP). So the pages name what the programs' own
# tables hold.
function(tintwright_generated_doc generator template output prefix)
    cmake_parse_arguments(ARG "STRIP" "" "PIECES" ${ARGN})
    string(REPLACE ";" "," pieces "${ARG_PIECES}")
    set(script ${PROJECT_SOURCE_DIR}/cmake/generated_doc.cmake)
    add_custom_command(
        OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
        COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:${generator}>
                -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/${template}
                -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${output} -DPREFIX=${prefix}
                -DPIECES=${pieces} -DSTRIP=${ARG_STRIP}
                -DTINTWRIGHT_VERSION_TEXT=${TINTWRIGHT_VERSION_TEXT} -P ${script}
        DEPENDS ${generator} ${template} ${script}
        COMMENT "Writing ${output} from the program's tables")
endfunction()
