find_package(GTest REQUIRED)

# The Qt tests' runtime folder, the user's alone as a session's is: run without one, Qt makes
# /tmp/runtime-$USER and leaves it. One a build folder, so two builds' suites keep apart; a test
# that looks at its runtime folder makes one of its own.
set(TINTWRIGHT_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${TINTWRIGHT_TEST_RUNTIME_DIR})
file(CHMOD ${TINTWRIGHT_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE)
set(TINTWRIGHT_QT_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${TINTWRIGHT_TEST_RUNTIME_DIR}")

# tintwright_add_test(NAME SOURCES ... [LIBS ...] [QT [SCALES ...]] [LABELS ...])
# One executable, registered with CTest, with the scripted stand-ins of tests/support at hand.
# GoogleTest by default; QT for a Qt Test program, which runs on the offscreen platform so that it
# needs no display, and runs again at each of SCALES as NAME_scaleS (QT_SCALE_FACTOR=S).
function(tintwright_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS;SCALES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tintwright::build_flags tintwright::test_support
                          ${ARG_LIBS})
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE Qt6::Test tintwright::test_support_qt)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TINTWRIGHT_QT_TEST_ENVIRONMENT}")
        foreach(scale ${ARG_SCALES})
            add_test(NAME ${name}_scale${scale} COMMAND ${name})
            set_tests_properties(${name}_scale${scale} PROPERTIES
                                 ENVIRONMENT
                                 "${TINTWRIGHT_QT_TEST_ENVIRONMENT};QT_SCALE_FACTOR=${scale}")
            if(ARG_LABELS)
                set_tests_properties(${name}_scale${scale} PROPERTIES LABELS "${ARG_LABELS}")
            endif()
        endforeach()
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
        add_test(NAME ${name} COMMAND ${name})
    endif()
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()
