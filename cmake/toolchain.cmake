# Compiler flags, the compiler cache and the precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Paths are made relative and the precompiled header is known by its recipe, so checkouts share cache entries.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(warnings -Wall -Wextra -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
add_compile_options(${warnings})
add_link_options(-fuse-ld=mold -pthread)

# A profile is a set of code-generation flags with a precompiled header of its own: cmake/precompiled.h, or the HEADER
# given, which includes it and the project's headers that most files of the profile include.
#
# A precompiled header of the project's own is compiled with the project's warnings, since the files that use it are
# not warned of what it holds again. The compiler cache hashes the recipe in ${pch}.sum rather than the header itself,
# and the headers that it was made of by their contents, as the files that use it list them among their dependencies.
function(plexo_profile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER" "COMPILE;LINK")
    set(flags -pthread ${arg_COMPILE})
    set(headers ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
    set(own)
    if(arg_HEADER)
        list(APPEND headers ${CMAKE_SOURCE_DIR}/${arg_HEADER})
        set(own ${warnings} -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_SOURCE_DIR})
    endif()
    list(GET headers -1 header)
    set(pch ${CMAKE_BINARY_DIR}/pch/${name}.pch)

    set(headerHashes)
    foreach(file ${headers})
        file(SHA256 ${file} hash)
        list(APPEND headerHashes ${hash})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endforeach()
    file(CONFIGURE OUTPUT ${pch}.sum CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${flags} ${headerHashes}\n")
    add_custom_command(OUTPUT ${pch}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${own} -DFMT_SHARED -fpch-instantiate-templates
                -Xclang -fno-pch-timestamp -MD -MF ${pch}.d -x c++-header ${header} -o ${pch}
        DEPENDS ${header} ${pch}.sum
        DEPFILE ${pch}.d
        COMMENT "Precompiling the common headers (${name})"
        VERBATIM)
    add_custom_target(plexo_pch_${name} DEPENDS ${pch})

    add_library(plexo_profile_${name} INTERFACE)
    add_dependencies(plexo_profile_${name} plexo_pch_${name})
    target_compile_options(plexo_profile_${name} INTERFACE ${flags} "SHELL:-include-pch ${pch}")
    target_link_options(plexo_profile_${name} INTERFACE ${arg_LINK})
    target_link_libraries(plexo_profile_${name} INTERFACE fmt::fmt)
endfunction()

# hot: code that runs thousands of times a frame. game: the bulk, where compile time counts; features: the game's own
# folders, whose files all stand on the same few headers. tool: build steps.
#
# The checked build, which the tests and clang-tidy run on, compiles the game's own folders with only the outside
# headers precompiled, so that a file that leaves out a header of the project which it uses fails there rather than
# compiling on what the precompiled header happens to hold.
if(PLEXO_CHECKED)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,function
                   -fno-sanitize-recover=all)
    set(checks ${sanitizers} -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    # Each of the sixty test programs holds the whole game: without the relocations of a position-independent program
    # and with its line tables compressed, a checked build takes a third less disk.
    set(checkedLink ${sanitizers} -no-pie -Wl,--compress-debug-sections=zlib)
    plexo_profile(hot COMPILE -O1 ${checks} LINK ${checkedLink})
    set(gameFlags COMPILE -O0 ${checks} LINK ${checkedLink})
else()
    plexo_profile(hot COMPILE -O2 -D_GLIBCXX_ASSERTIONS)
    set(gameFlags COMPILE -O1 -D_GLIBCXX_ASSERTIONS)
endif()
plexo_profile(game ${gameFlags})
if(PLEXO_CHECKED)
    add_library(plexo_profile_features ALIAS plexo_profile_game)
else()
    plexo_profile(features ${gameFlags} HEADER cmake/precompiled_features.h)
endif()
plexo_profile(tool COMPILE -O2)
