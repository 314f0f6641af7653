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

add_compile_options(-Wall -Wextra -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
add_link_options(-fuse-ld=mold -pthread)

# A profile is a set of code-generation flags with a precompiled header of its own.
function(plexo_profile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMPILE;LINK")
    set(flags -pthread ${arg_COMPILE})
    set(header ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
    set(pch ${CMAKE_BINARY_DIR}/pch/${name}.pch)

    file(SHA256 ${header} headerHash)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(CONFIGURE OUTPUT ${pch}.sum CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${flags} ${headerHash}\n")
    add_custom_command(OUTPUT ${pch}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} -DFMT_SHARED -fpch-instantiate-templates
                -Xclang -fno-pch-timestamp -MD -MF ${pch}.d -x c++-header ${header} -o ${pch}
        DEPENDS ${header} ${pch}.sum
        DEPFILE ${pch}.d
        COMMENT "Precompiling the standard headers (${name})"
        VERBATIM)
    add_custom_target(plexo_pch_${name} DEPENDS ${pch})

    add_library(plexo_profile_${name} INTERFACE)
    add_dependencies(plexo_profile_${name} plexo_pch_${name})
    target_compile_options(plexo_profile_${name} INTERFACE ${flags} "SHELL:-include-pch ${pch}")
    target_link_options(plexo_profile_${name} INTERFACE ${arg_LINK})
    target_link_libraries(plexo_profile_${name} INTERFACE fmt::fmt)
endfunction()

# hot: code that runs thousands of times a frame. game: the bulk, where compile time counts. tool: build steps.
if(PLEXO_CHECKED)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,function
                   -fno-sanitize-recover=all)
    set(checks ${sanitizers} -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    plexo_profile(hot COMPILE -O1 ${checks} LINK ${sanitizers})
    plexo_profile(game COMPILE -O0 ${checks} LINK ${sanitizers})
else()
    plexo_profile(hot COMPILE -O2 -D_GLIBCXX_ASSERTIONS)
    plexo_profile(game COMPILE -O1 -D_GLIBCXX_ASSERTIONS)
endif()
plexo_profile(tool COMPILE -O2)
