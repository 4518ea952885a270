# Common settings for the project's own targets: strict warnings, errors on warnings.
function(linnet_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wswitch-enum -Werror)
  # GCC 12 reports overlapping memcpy inside std::string's own code at -O2 and above (GCC bug
  # 105329), which no code of ours can avoid.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A static library of one layer: linnet_library(NAME SOURCES... [DEPS ...])
function(linnet_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  linnet_strict(${name})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()
