# Shared build settings for our own targets.

set(HEXPOP_ROOT ${CMAKE_SOURCE_DIR})

add_library(hexpop_options INTERFACE)
target_include_directories(hexpop_options INTERFACE ${HEXPOP_ROOT})
target_compile_options(hexpop_options INTERFACE -Wall -Wextra -Werror)
# g++ 12 reports -Wrestrict inside libstdc++'s own string code at -O2 and above (a known false
# positive of that release); keep it a warning so optimised builds are not blocked by it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(hexpop_options INTERFACE -Wno-error=restrict)
endif()
if(HEXPOP_SANITIZE)
  target_compile_options(hexpop_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -O1
                                                  -fno-sanitize-recover=undefined)
  target_link_options(hexpop_options INTERFACE -fsanitize=address,undefined)
endif()
if(HEXPOP_FUZZ)
  target_compile_options(hexpop_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(hexpop_options INTERFACE -fsanitize=address,undefined)
endif()

# hexpop_library(name DIRS dir... DEPS lib...): a static library of every .cpp in the folders.
function(hexpop_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${HEXPOP_ROOT}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC hexpop_options ${ARG_DEPS})
endfunction()
