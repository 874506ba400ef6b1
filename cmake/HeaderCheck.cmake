# Every header under src/ and app/ compiles on its own: first in a translation unit, without the precompiled
# header and without the unity batch neighbours that would otherwise lend it an include it forgot (the fuzz
# build, which has neither, is where such a header used to break). The check is part of the build: one
# syntax-only compile per header, whose stamp and dependency file let ninja redo only the headers whose text or
# includes changed, so a build fails on a header that does not stand alone and names it, and an unchanged
# header costs nothing at the next build. The flags are the game executable's (its include folders reach every
# library's), with warnings as errors: a header that warns alone warns in every file that includes it.
function(hovren_header_check)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/app/*.h)
  set(dir ${CMAKE_BINARY_DIR}/header-check)
  set(flags ${dir}/flags.rsp)
  # An empty translation unit of our own: /dev/null's time changes at every write to it, which would make
  # every stamp look stale. Written only when missing or changed, so a new configure keeps the stamps.
  set(empty ${dir}/empty.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "")
  set(system "$<TARGET_PROPERTY:hovren_engine,INTERFACE_SYSTEM_INCLUDE_DIRECTORIES>")
  set(includes "$<TARGET_PROPERTY:hovren,INCLUDE_DIRECTORIES>")
  set(defines "$<TARGET_PROPERTY:hovren,COMPILE_DEFINITIONS>")
  set(options "$<TARGET_PROPERTY:hovren,COMPILE_OPTIONS>")
  # A system folder given again with -I stays a system folder, so the outside libraries' warnings stay theirs.
  # The definitions are quoted whole: HOVREN_ASSETS_DIR's value carries its own double quotes.
  string(JOIN "\n" content
    "-std=c++20 -fsyntax-only -Werror ${CMAKE_CXX_FLAGS}"
    "$<$<BOOL:${system}>:-isystem $<JOIN:${system}, -isystem >>"
    "$<$<BOOL:${includes}>:-I$<JOIN:${includes}, -I>>"
    "$<$<BOOL:${defines}>:'-D$<JOIN:${defines},' '-D>'>"
    "$<JOIN:${options}, >"
    "")
  file(GENERATE OUTPUT ${flags} CONTENT "${content}")
  set(stamps "")
  foreach(header IN LISTS headers)
    set(stamp ${dir}/${header}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_CXX_COMPILER} @${flags} -MD -MF ${stamp}.d -MT ${stamp}
              -x c++ -include ${CMAKE_SOURCE_DIR}/${header} ${empty}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${CMAKE_SOURCE_DIR}/${header} ${flags}
      DEPFILE ${stamp}.d
      COMMENT "Header compiles alone: ${header}"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(header_check ALL DEPENDS ${stamps})
endfunction()
