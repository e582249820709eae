# Compiler settings, and the two functions that every library and program is declared with.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines; use clang++-19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# Without contraction, physics takes the same course at every optimisation level.
add_compile_options(-ffp-contract=off)
# The standard library's own stable sort uses a deprecated function.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-deprecated-declarations)
if(TORMELK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TORMELK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

# Debian puts every header on the include path, so private linking alone would let anything include a wrapped
# library. These stand in front of the real headers for every target but the wrappers.
set(FENCE_DIR ${CMAKE_BINARY_DIR}/fence)
foreach(header SDL2/SDL.h ft2build.h box2d/box2d.h sqlite3.h curl/curl.h)
    file(CONFIGURE OUTPUT ${FENCE_DIR}/${header} CONTENT "#error \"Only its wrapper includes ${header}\"\n")
endforeach()

# tormelk_sources(TARGET FOLDER...): adds every source file below the folders.
function(tormelk_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# tormelk_library(TARGET [FOLDERS ...] [PUBLIC ...] [PRIVATE ...] [WRAPS ...]): a static library of the sources below
# FOLDERS. WRAPS names a third-party library that this one hides from the rest.
function(tormelk_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE;WRAPS")
    add_library(${target} STATIC)
    if(arg_FOLDERS)
        tormelk_sources(${target} ${arg_FOLDERS})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt ${arg_PUBLIC} PRIVATE ${arg_PRIVATE} ${arg_WRAPS})
    if(NOT arg_WRAPS)
        target_include_directories(${target} PRIVATE ${FENCE_DIR})
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)
    endif()
endfunction()
