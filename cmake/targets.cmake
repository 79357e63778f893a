# One library per folder, one test program per library. A folder's sources are found by themselves.

# Every target sees the same Qt settings, so that all can share the precompiled headers below.
foreach(module Core Gui Widgets PrintSupport Test)
    get_target_property(folders Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    include_directories(SYSTEM ${folders})
endforeach()
include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_definitions(QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB QT_PRINTSUPPORT_LIB QT_SQL_LIB QT_TESTLIB_LIB QT_NO_KEYWORDS)
link_libraries(Qt6::Core)
# Qt Test would define the checkout's own path, and no two checkouts could share a compiled test.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")

function(korvel_precompile name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(core_headers <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QHash> <QtCore/QStringList> <algorithm> <array>
    <functional> <map> <memory> <optional> <ranges> <set> <source_location> <span> <unordered_map> <variant> <vector>)
set(widget_headers ${core_headers} <QtWidgets/QtWidgets>)
korvel_precompile(core_pch ${core_headers})
korvel_precompile(widgets_pch ${widget_headers})
korvel_precompile(tests_pch ${widget_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(tests_pch PRIVATE GTest::gmock)

# The .cpp files under a folder. Its ui/ is a library of its own, and a main.cpp belongs to a program.
function(korvel_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "^${folder}/ui/|(^|/)main\\.cpp$")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# korvel_library(folder [WIDGETS] [EXCEPT sub-folder] USES libraries...) makes the library named like the folder:
# platform/value gives "value", and stock/ui gives "stock_ui".
function(korvel_library folder)
    cmake_parse_arguments(arg "WIDGETS" "EXCEPT" "USES" ${ARGN})
    string(REGEX REPLACE "^platform/" "" name ${folder})
    string(REPLACE "/" "_" name ${name})
    korvel_sources(sources ${folder})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${arg_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM widgets_pch)
    else()
        target_precompile_headers(${name} REUSE_FROM core_pch)
    endif()
endfunction()

add_custom_target(programs)

# korvel_program(name folder libraries...) makes a program of the folder's main.cpp and, when there is one, its library.
function(korvel_program name folder)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
        add_executable(${name}_program ${folder}/main.cpp)
        set_target_properties(${name}_program PROPERTIES OUTPUT_NAME ${name})
        string(REPLACE "/" "_" library ${folder})
        if(TARGET ${library})
            target_link_libraries(${name}_program PRIVATE ${library})
        endif()
        target_link_libraries(${name}_program PRIVATE ${ARGN})
        target_precompile_headers(${name}_program REUSE_FROM widgets_pch)
        add_dependencies(programs ${name}_program)
    endif()
endfunction()

# korvel_tests(folder [LABEL label] [AFTER_OTHERS] libraries...) makes the test program of tests/folder: platform/value
# gives "value_tests". Its tests carry the ctest label, if one is given, and with AFTER_OTHERS they run once all the
# tests of the other programs are done.
function(korvel_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 TESTS "AFTER_OTHERS" LABEL "")
    get_filename_component(name ${folder} NAME)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_executable(${name}_tests ${sources})
        target_link_libraries(${name}_tests PRIVATE test_main ${TESTS_UNPARSED_ARGUMENTS})
        target_precompile_headers(${name}_tests REUSE_FROM tests_pch)
        set(properties TIMEOUT 900)
        if(TESTS_LABEL)
            list(APPEND properties LABELS ${TESTS_LABEL})
        endif()
        # Tests AFTER_OTHERS read what the others did, such as the statements that they logged.
        if(TESTS_AFTER_OTHERS)
            list(APPEND properties FIXTURES_CLEANUP other_tests)
        else()
            list(APPEND properties FIXTURES_REQUIRED other_tests)
        endif()
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES ${properties})
    endif()
endfunction()
