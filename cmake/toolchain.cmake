# Warnings, and the tools that shorten a build when they are installed.

option(KORVEL_WERROR "Treat warnings as errors" OFF)

# Structs with defaults are filled with designated initialisers, which leave members out on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC)
if(KORVEL_WERROR)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
