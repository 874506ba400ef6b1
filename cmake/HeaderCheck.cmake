# Every header under src/ and app/ compiles on its own: first in a translation unit, without the libraries'
# precompiled header and without the unity batch neighbours that would otherwise lend it an include it forgot
# (the fuzz build, which has neither, is where such a header used to break). The check is part of the build:
# one syntax-only compile per header, whose stamp and dependency file let ninja redo only the headers whose text
# or includes changed, so a build fails on a header that does not stand alone and names it, and an unchanged
# header costs nothing at the next build. Most headers open with the engine's umbrella header, which was most
# of each compile: each compile loads it (or a smaller set of shared headers, below) precompiled only for a
# header whose own leading includes reach it (scripts/header-check chooses), so it lends nothing the header does
# not include. The flags are the game executable's (its include folders reach every library's), with warnings
# as errors: a header that warns alone warns in every file that includes it.
function(hovren_header_check)
  # The dependency files name each stamp as ninja does, from the top of the build folder, and are read as they
  # stand: no rewriting step, a process per header, is needed.
  cmake_policy(SET CMP0116 OLD)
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
  # clang checks a header in a small part of GCC's time once the umbrella header is precompiled: it instantiates
  # the header's templates into the precompiled file, where GCC instantiates them again for every header. Both
  # use the same standard library, so a missing include fails under either. GCC's own warning switch goes.
  set(check_cxx ${CMAKE_CXX_COMPILER})
  set(pch_ext gch)
  set(pch_extra "")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(pch_ext pch)
    set(pch_extra -fpch-instantiate-templates)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    find_program(HOVREN_CHECK_CLANG NAMES clang++ clang++-14)
    if(HOVREN_CHECK_CLANG)
      set(check_cxx ${HOVREN_CHECK_CLANG})
      set(pch_ext pch)
      set(pch_extra -fpch-instantiate-templates)
      set(options "$<FILTER:${options},EXCLUDE,^-Wno-restrict$>")
    endif()
  endif()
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
  # The headers that most headers include, precompiled once each with the same flags, alone or together, the
  # larger first: the engine's umbrella header, its behaviour, component, type and object bases, the JSON
  # library, the vectors and the commonest standard headers. scripts/header-check loads the first whose every
  # header the header's own leading includes reach, so the precompiled one holds nothing the header does not
  # include itself. A header that reaches the JSON library and an engine base but no single file holding both
  # used to parse one of them itself. A set stays only while its headers' savings pay for its own compile: no
  # header reaches the type base without the object base, and one header reaches the object base and the JSON
  # library alone.
  string(REPLACE "-fsyntax-only " "" pch_content "${content}")
  file(GENERATE OUTPUT ${dir}/pch-flags.rsp CONTENT "${pch_content}")
  set(engine "src/platform/engine")
  set(json "<nlohmann/json.hpp>")
  set(pch_args "")
  set(pch_files "")
  foreach(entry IN ITEMS
      "${engine}/Engine.h" "${engine}/core/Behaviour.h+${json}" "${engine}/core/Component.h+${json}"
      "${engine}/core/TypeInfo.h+${engine}/core/Object.h+${json}" "${json}" "${engine}/core/Behaviour.h"
      "${engine}/core/Component.h" "${engine}/core/TypeInfo.h+${engine}/core/Object.h" "${engine}/core/Object.h"
      "${engine}/math/Vector3.h" "<string>+<vector>+<memory>+<functional>" "<string>+<memory>" "<string>")
    string(REPLACE "+" ";" held "${entry}")
    set(lines "")
    set(names "")
    set(keys "")
    foreach(one IN LISTS held)
      if(one MATCHES "^<(.*)>$")
        string(APPEND lines "#include ${one}\n")
        get_filename_component(name ${CMAKE_MATCH_1} NAME)
        list(APPEND keys ${one})
      else()
        string(APPEND lines "#include \"${CMAKE_SOURCE_DIR}/${one}\"\n")
        get_filename_component(name ${one} NAME)
        list(APPEND keys ${CMAKE_SOURCE_DIR}/${one})
      endif()
      list(APPEND names ${name})
    endforeach()
    list(JOIN names "+" name)
    list(JOIN keys "+" key)
    set(wrapper ${dir}/pch/${name}/${name})
    file(CONFIGURE OUTPUT ${wrapper} CONTENT "${lines}")
    set(pch ${wrapper}.${pch_ext})
    file(RELATIVE_PATH pch_name ${CMAKE_BINARY_DIR} ${pch})
    add_custom_command(OUTPUT ${pch}
      COMMAND ${check_cxx} @${dir}/pch-flags.rsp ${pch_extra} -MD -MF ${pch}.d -MT ${pch_name}
              -x c++-header ${wrapper} -o ${pch}
      DEPENDS ${wrapper} ${dir}/pch-flags.rsp
      DEPFILE ${pch}.d
      COMMENT "Precompiled for the header check: ${entry}"
      VERBATIM)
    list(APPEND pch_args ${key}=${wrapper})
    list(APPEND pch_files ${pch})
  endforeach()
  # One run of scripts/header-check chooses every header's set and rewrites only the response files whose choice
  # changed (ninja sees the others unchanged), so a compile is the compiler alone: no interpreter per header.
  set(plan "$<$<BOOL:${includes}>:dir $<JOIN:${includes},\ndir >\n>")
  foreach(entry IN LISTS pch_args)
    string(APPEND plan "set ${entry}\n")
  endforeach()
  set(responses "")
  foreach(header IN LISTS headers)
    string(APPEND plan "header ${CMAKE_SOURCE_DIR}/${header} ${dir}/${header}.rsp\n")
    list(APPEND responses ${dir}/${header}.rsp)
  endforeach()
  file(GENERATE OUTPUT ${dir}/plan.txt CONTENT "${plan}")
  set(chosen ${dir}/chosen.stamp)
  add_custom_command(OUTPUT ${chosen}
    BYPRODUCTS ${responses}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/header-check ${dir}/plan.txt ${chosen} header-check/chosen.stamp
    DEPENDS ${dir}/plan.txt ${CMAKE_SOURCE_DIR}/scripts/header-check
    DEPFILE ${chosen}.d
    COMMENT "Choosing each header's precompiled set"
    VERBATIM)
  set(stamps "")
  foreach(header IN LISTS headers)
    set(stamp ${dir}/${header}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${check_cxx} @${flags} @${dir}/${header}.rsp -MD -MF ${stamp}.d -MT header-check/${header}.stamp
              -x c++ -include ${CMAKE_SOURCE_DIR}/${header} ${empty}
      COMMAND touch ${stamp}
      DEPENDS ${CMAKE_SOURCE_DIR}/${header} ${flags} ${dir}/${header}.rsp ${pch_files}
      DEPFILE ${stamp}.d
      COMMENT "Header compiles alone: ${header}"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(header_check ALL DEPENDS ${chosen} ${stamps})
  # The choice lends a header nothing: a set whose headers it does not itself include is never loaded.
  add_test(NAME HeaderCheckFailsOnAMissingInclude
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/header-check --self-test ${check_cxx})
endfunction()
