# Sources are found by folder, so adding a file never touches a list.

# plexo_sources(<variable> <folder>...)
function(plexo_sources variable)
    set(sources)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# plexo_library(<name> PROFILE <profile> FOLDERS <folder>... [USES <target>...] [PACKAGES <pkg-config name>...])
#
# Every object file is linked into the programs that use the library, because components and routes register
# themselves and nothing else names them.
function(plexo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROFILE" "FOLDERS;USES;PACKAGES")
    plexo_sources(sources ${arg_FOLDERS})

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${arg_USES})
    if(NOT sources)
        return()
    endif()

    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name}_objects PRIVATE plexo_profile_${arg_PROFILE})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET ${arg_PACKAGES})
        # Feature-test macros would clash with those that the precompiled header was made with.
        set(flags ${${name}_packages_CFLAGS_OTHER})
        list(FILTER flags EXCLUDE REGEX "^-D_")
        target_compile_options(${name}_objects PRIVATE ${flags})
        target_include_directories(${name}_objects SYSTEM PRIVATE ${${name}_packages_INCLUDE_DIRS})
        target_link_libraries(${name} INTERFACE ${${name}_packages_LINK_LIBRARIES})
    endif()
endfunction()

# plexo_program(<name> SOURCES <file>... USES <target>...)
function(plexo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE plexo_profile_game ${arg_USES})
endfunction()

# plexo_tests(LABEL <label> USES <target>...)
#
# Makes one program of the tests in the calling folder and below: tests/games/slots gives test-games-slots.
function(plexo_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "LABEL" "USES")
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / - name test-${folder})
    plexo_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    # A folder below with a list of its own is another program.
    file(GLOB others RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(other IN LISTS others)
        get_filename_component(other ${other} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "/tests/${folder}/${other}/")
    endforeach()
    plexo_program(${name} SOURCES ${sources} USES ${arg_USES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_PREFIX ${folder}/ PROPERTIES LABELS ${arg_LABEL} ENVIRONMENT TMPDIR=${PLEXO_TEST_TEMPORARY})
endfunction()
