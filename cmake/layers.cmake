# add_layer(<target> <directory> [ON <lower layer>])
#
# Makes a library of the sources in a directory. The repository's root is on nobody's include path: a
# layer's headers are reached through a link that only it and the layers above are told about, so an
# include that points upwards does not compile.
function(add_layer target directory)
  cmake_parse_arguments(LAYER "" "ON" "" ${ARGN})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(/main|_test)\\.cpp$")
  if(directory STREQUAL "core")
    list(FILTER sources EXCLUDE REGEX "^core/state/")
  endif()
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)

  set(window ${CMAKE_BINARY_DIR}/include/${target})
  cmake_path(GET directory PARENT_PATH parent)
  file(MAKE_DIRECTORY ${window}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${directory} ${window}/${directory} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${window})

  target_link_libraries(${target} PUBLIC ${LAYER_ON})
  target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()
