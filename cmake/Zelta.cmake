# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every component and test folder.

# zelta_add_library(<name> SOURCES <files...> [PUBLIC_DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# One component = one static library named after its namespace. Headers are included as
# "<component>/<Header>.h" from the src folder.
function(zelta_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# zelta_add_test(<name> SOURCES <files...> LIBS <targets...> [GL])
# One Qt Test executable per test file, registered with CTest as <component>.<name>. Tests run
# with the offscreen platform unless they need OpenGL (GL), which runs under the caller's display.
function(zelta_add_test name)
    cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS" ${ARGN})
    get_filename_component(component ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(target tst_${component}_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt5::Test)
    # Helpers shared by several test folders are included as "support/<Header>.h".
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE
        ZELTA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME ${component}.${name} COMMAND ${target})
    if(NOT ARG_GL)
        set_tests_properties(${component}.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt, in the given order (lower layers first).
function(zelta_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
