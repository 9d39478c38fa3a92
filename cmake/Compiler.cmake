set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(TINGUARD_WERROR "Treat warnings as errors" OFF)
set(TINGUARD_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

# Amounts are scaled in single precision, and one seed must give one game: no fused multiply-adds.
# GCC 12 reports overlaps that cannot happen in std::string's operator+, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
if(TINGUARD_WERROR)
  add_compile_options(-Werror)
endif()
if(TINGUARD_SANITIZE)
  add_compile_options(-fsanitize=${TINGUARD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${TINGUARD_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With paths made relative, checkouts in different folders share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
