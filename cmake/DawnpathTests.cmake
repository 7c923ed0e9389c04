# dawnpath_add_test(NAME SOURCES files... LIBS libs... [WIDGETS])
# One executable per test area, registered with CTest. Widget tests get a
# QApplication on the offscreen platform from tests/support/widget_main.cpp.
function(dawnpath_add_test name)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE dawnpath_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE dawnpath_widget_main)
    else()
        target_link_libraries(${name} PRIVATE dawnpath_core_main)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DAWNPATH_SOURCE_DIR=${PROJECT_SOURCE_DIR};LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0"
        TIMEOUT 600)
endfunction()
