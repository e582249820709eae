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
# library. Each wrapper names the headers that it hides (HIDES below); every other target of the build, the programs
# and tests included, finds in front of the real headers a folder in which each of them is an #error.
set(FENCE_DIR ${CMAKE_BINARY_DIR}/fence)

# tormelk_allow(TARGET HEADER...): lets a target that is not a wrapper include these hidden headers.
function(tormelk_allow target)
    set_property(TARGET ${target} APPEND PROPERTY TORMELK_ALLOWS ${ARGN})
endfunction()

# Fences every target but the wrappers, once every library and program has been declared.
function(tormelk_fence_all)
    get_property(hidden GLOBAL PROPERTY TORMELK_HIDDEN)
    file(GLOB stale ${FENCE_DIR}-*)
    file(REMOVE_RECURSE ${FENCE_DIR} ${stale})
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            get_target_property(wrapper ${target} TORMELK_WRAPPER)
            if(wrapper OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
                continue()
            endif()
            get_target_property(allowed ${target} TORMELK_ALLOWS)
            set(fence ${FENCE_DIR})
            set(fenced ${hidden})
            if(allowed)
                set(fence ${FENCE_DIR}-${target})
                list(REMOVE_ITEM fenced ${allowed})
            endif()
            foreach(header IN LISTS fenced)
                file(CONFIGURE OUTPUT ${fence}/${header} CONTENT "#error \"Only its wrapper includes ${header}\"\n")
            endforeach()
            target_include_directories(${target} PRIVATE ${fence})
        endforeach()
    endwhile()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tormelk_fence_all)

# tormelk_sources(TARGET FOLDER...): adds every source file below the folders.
function(tormelk_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# tormelk_library(TARGET [FOLDERS ...] [PUBLIC ...] [PRIVATE ...] [WRAPS ... HIDES ...]): a static library of the
# sources below FOLDERS. WRAPS names a third-party library that this one hides from the rest, and HIDES the headers of
# it that nothing else may include.
function(tormelk_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE;WRAPS;HIDES")
    if(arg_WRAPS AND NOT arg_HIDES)
        message(FATAL_ERROR "${target} wraps ${arg_WRAPS}: name the headers that it hides with HIDES")
    endif()
    add_library(${target} STATIC)
    if(arg_FOLDERS)
        tormelk_sources(${target} ${arg_FOLDERS})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt ${arg_PUBLIC} PRIVATE ${arg_PRIVATE} ${arg_WRAPS})
    if(arg_WRAPS)
        set_target_properties(${target} PROPERTIES TORMELK_WRAPPER ON)
        set_property(GLOBAL APPEND PROPERTY TORMELK_HIDDEN ${arg_HIDES})
    else()
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)
    endif()
endfunction()
