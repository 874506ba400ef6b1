# A library made of every .cpp under the given folders (an empty one still builds).
function(hovren_glob_library name kind)
  set(sources "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet.\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${name} ${kind} ${sources})
endfunction()

# Game types register themselves from static initialisers; the libraries are shared so that none of
# those initialisers is dropped by the linker.
function(hovren_link_game target)
  target_link_libraries(${target} PRIVATE hovren_game)
endfunction()
