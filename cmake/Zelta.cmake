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

# zelta_add_header_library(<name> HEADERS <files...> [PUBLIC_DEPS <targets...>])
# A component of templates only: an interface library that gives its users the include path and
# its dependencies. The headers are recorded so that the layer guard knows which component owns
# them.
function(zelta_add_header_library name)
    cmake_parse_arguments(ARG "" "" "HEADERS;PUBLIC_DEPS" ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS})
    set_target_properties(${name} PROPERTIES ZELTA_HEADERS "${ARG_HEADERS}")
endfunction()

# Test programs link the debug information of every library below them; compressed, the few
# hundred of them take a third of the disk, which a build machine's free space cannot spare.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" ZELTA_LINKER_COMPRESSES_DEBUG)

# zelta_add_test(<name> SOURCES <files...> LIBS <targets...> [GL])
# One Qt Test executable per test file, registered with CTest as <component>.<name>. Tests run
# with the offscreen platform unless they need OpenGL (GL), which runs under the caller's display,
# one at a time.
function(zelta_add_test name)
    cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS" ${ARGN})
    get_filename_component(component ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(target tst_${component}_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt5::Test)
    if(ZELTA_LINKER_COMPRESSES_DEBUG)
        target_link_options(${target} PRIVATE "-Wl,--compress-debug-sections=zlib")
    endif()
    # Helpers shared by several test folders are included as "support/<Header>.h".
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE
        ZELTA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME ${component}.${name} COMMAND ${target})
    set(environment "")
    if(NOT ARG_GL)
        list(APPEND environment "QT_QPA_PLATFORM=offscreen")
    else()
        # GL tests share one display: its pointer, keyboard focus and window stacking are global,
        # so two tests placing the cursor or sending keys at once disturb each other.
        set_tests_properties(${component}.${name} PROPERTIES RESOURCE_LOCK display)
    endif()
    if(ZELTA_SANITIZE)
        set(suppressions ${PROJECT_SOURCE_DIR}/cmake/sanitizers)
        list(APPEND environment
            "UBSAN_OPTIONS=suppressions=${suppressions}/ubsan.supp:print_stacktrace=1:halt_on_error=1"
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
            "TSAN_OPTIONS=suppressions=${suppressions}/tsan.supp:halt_on_error=1")
    endif()
    if(environment)
        set_tests_properties(${component}.${name} PROPERTIES ENVIRONMENT "${environment}")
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

# Collects the library and executable targets defined in a folder and below it.
function(_zelta_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        _zelta_collect_targets(${sub} subTargets)
        list(APPEND targets ${subTargets})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# zelta_write_layer_map(<file>)
# Writes, for every library (header-only ones included) and executable, its type, source folder,
# sources and linked targets, one "key value" line each; the layer guard reads it.
function(zelta_write_layer_map file)
    _zelta_collect_targets(${PROJECT_SOURCE_DIR} targets)
    set(content "")
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            # Header-only components list their headers as sources and link what they use.
            get_target_property(sources ${target} ZELTA_HEADERS)
            get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
        elseif(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
            get_target_property(sources ${target} SOURCES)
            get_target_property(links ${target} LINK_LIBRARIES)
        else()
            continue()
        endif()
        if(NOT sources)
            set(sources "")
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        if(NOT links)
            set(links "")
        endif()
        string(APPEND content "target ${target}\ntype ${type}\ndir ${dir}\nlinks ${links}\n")
        foreach(source ${sources})
            if(NOT IS_ABSOLUTE ${source})
                set(source ${dir}/${source})
            endif()
            string(APPEND content "source ${source}\n")
        endforeach()
    endforeach()
    file(WRITE ${file}.tmp "${content}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file}.tmp ${file})
endfunction()
