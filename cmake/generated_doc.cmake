# Run at build time by tintwright_generated_doc (TintwrightDocs.cmake): fills TEMPLATE into
# OUTPUT, each of the comma-separated PIECES from what GENERATOR prints for it, and the values
# the script VARIABLES sets.
include(${VARIABLES})
string(REPLACE "," ";" pieces "${PIECES}")
foreach(piece ${pieces})
    execute_process(COMMAND ${GENERATOR} ${piece} OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${GENERATOR} ${piece} failed: ${status}")
    endif()
    if(STRIP)
        string(STRIP "${text}" text)
    endif()
    string(TOUPPER ${piece} name)
    set(${PREFIX}${name} "${text}")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
