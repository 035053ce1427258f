# Shared build settings for our own targets.

set(HEXPOP_ROOT ${CMAKE_SOURCE_DIR})

# Warnings and sanitizers of every target of ours. Include paths are not here: a layer library sees
# only its own folders and those of the layers below it (hexpop_library), and the tools on top
# (app/, tests/, bench/) see the whole tree through hexpop_tree.
add_library(hexpop_options INTERFACE)
add_library(hexpop_tree INTERFACE)
target_include_directories(hexpop_tree INTERFACE ${HEXPOP_ROOT})
target_link_libraries(hexpop_tree INTERFACE hexpop_options)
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
#
# Each library compiles against a folder of its own (build/layers/<name>) that links in only its
# folders and those of the hexpop libraries it depends on, so an include that points up a layer
# ("board/" naming "level/") is not found and fails the build where it is written.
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
  foreach(dir ${ARG_DIRS})
    set_property(GLOBAL PROPERTY HEXPOP_LIBRARY_OF_${dir} ${name})
  endforeach()

  set(visible ${ARG_DIRS})
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep})
      get_target_property(dep_dirs ${dep} HEXPOP_VISIBLE_DIRS)
      if(dep_dirs)
        list(APPEND visible ${dep_dirs})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${name} PROPERTIES HEXPOP_VISIBLE_DIRS "${visible}")

  set(layer ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${layer})
  foreach(dir ${visible})
    get_filename_component(parent ${layer}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${HEXPOP_ROOT}/${dir} ${layer}/${dir} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PRIVATE ${layer})
endfunction()

# hexpop_library_of(out path): the hexpop library whose folders hold `path` (relative to the
# repository root), or nothing when no library does. The test suites link by it.
function(hexpop_library_of out path)
  set(lib)
  while(path AND NOT lib)
    get_property(lib GLOBAL PROPERTY HEXPOP_LIBRARY_OF_${path})
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
  set(${out} "${lib}" PARENT_SCOPE)
endfunction()
