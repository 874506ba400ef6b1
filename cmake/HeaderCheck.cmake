# Every header under src/ and app/ compiles on its own: first in a translation unit, without the precompiled
# header and without the unity batch neighbours that would otherwise lend it an include it forgot (the fuzz
# build, which has neither, is where such a header used to break). One ctest per header, syntax only, so the
# check costs a parse of each header and runs in ctest's parallel slots. The flags are the game executable's
# (its include folders reach every library's), with warnings as errors: a header that warns alone warns in
# every file that includes it.
function(hovren_header_check)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/app/*.h)
  set(flags ${CMAKE_BINARY_DIR}/header-check.rsp)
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
  foreach(header IN LISTS headers)
    add_test(NAME HeaderCompilesAlone.${header}
             COMMAND ${CMAKE_CXX_COMPILER} @${flags} -x c++ -include ${CMAKE_SOURCE_DIR}/${header} /dev/null)
  endforeach()
endfunction()
