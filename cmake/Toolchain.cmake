# Speeds the build up with the tools that are installed, and adds the sanitizers on request.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(VERDALUNE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VERDALUNE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The instrumented code makes this warning misfire inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

set(VERDALUNE_PLATFORM_FLAGS "" CACHE STRING "Further compiler options for the platform layer alone")
