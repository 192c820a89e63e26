find_package(GTest REQUIRED)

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
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        foreach(scale ${ARG_SCALES})
            add_test(NAME ${name}_scale${scale} COMMAND ${name})
            set_tests_properties(${name}_scale${scale} PROPERTIES
                                 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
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
