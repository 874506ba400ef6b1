# Every header under src/ and app/ compiles on its own: first in a translation unit, without the libraries'
# precompiled header and without the unity batch neighbours that would otherwise lend it an include it forgot
# (the fuzz build, which has neither, is where such a header used to break). The check is a build of its own
# (build/<preset>/header-check/build.ninja, written here): one syntax-only compile per header, whose stamp and
# dependency records let ninja redo only the headers whose text or includes changed, so a run fails on a header
# that does not stand alone and names it, and an unchanged header costs nothing at the next run. Most headers open with the engine's umbrella header, which was most
# of each compile: each compile loads it (or a smaller set of shared headers, below) precompiled only for a
# header whose own leading includes reach it (scripts/header-check chooses), so it lends nothing the header does
# not include. The flags are the game executable's (its include folders reach every library's), with warnings
# as errors: a header that warns alone warns in every file that includes it.
# A path as a ninja build line spells it.
function(_hovren_ninja_path out path)
  string(REPLACE "$" "$$" path "${path}")
  string(REPLACE " " "$ " path "${path}")
  string(REPLACE ":" "$:" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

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
  set(pch_ins "")
  set(rules "")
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
    _hovren_ninja_path(pch_out ${pch})
    _hovren_ninja_path(wrapper_in ${wrapper})
    string(APPEND rules "build ${pch_out}: pch ${wrapper_in} | ${dir}/pch-flags.rsp\n  what = ${entry}\n")
    list(APPEND pch_args ${key}=${wrapper})
    list(APPEND pch_ins ${pch_out})
  endforeach()
  # One run of scripts/header-check chooses every header's set and rewrites only the response files whose choice
  # changed (ninja sees the others unchanged), so a compile is the compiler alone: no interpreter per header.
  set(plan "$<$<BOOL:${includes}>:dir $<JOIN:${includes},\ndir >\n>")
  foreach(entry IN LISTS pch_args)
    string(APPEND plan "set ${entry}\n")
  endforeach()
  set(responses_out "")
  foreach(header IN LISTS headers)
    string(APPEND plan "header ${CMAKE_SOURCE_DIR}/${header} ${dir}/${header}.rsp\n")
  endforeach()
  file(GENERATE OUTPUT ${dir}/plan.txt CONTENT "${plan}")
  list(JOIN pch_ins " " pch_ins)
  _hovren_ninja_path(script ${CMAKE_SOURCE_DIR}/scripts/header-check)
  _hovren_ninja_path(chosen ${dir}/chosen.stamp)
  set(checks "")
  set(stamps "")
  foreach(header IN LISTS headers)
    _hovren_ninja_path(stamp ${dir}/${header}.stamp)
    _hovren_ninja_path(source ${CMAKE_SOURCE_DIR}/${header})
    _hovren_ninja_path(response ${dir}/${header}.rsp)
    string(APPEND checks "build ${stamp}: check ${source} | ${response} ${pch_ins} ${dir}/flags.rsp\n"
                         "  response = ${response}\n  what = ${header}\n")
    string(APPEND stamps " ${stamp}")
    string(APPEND responses_out " ${response}")
  endforeach()
  # The check is a build of its own (its own ninja file, log and dependency records), so `make test` can run
  # it beside the tests instead of before them; `header_check` runs it from the main build. The choice rewrites
  # only the response files whose choice changed, and ninja looks at them again after it (restat).
  string(REPLACE "$" "$$" cxx "${check_cxx}")
  string(JOIN "\n" ninja
    "# Generated by cmake/HeaderCheck.cmake: every header under src/ and app/ compiles alone."
    "ninja_required_version = 1.10"
    "rule pch"
    "  command = ${cxx} @${dir}/pch-flags.rsp ${pch_extra} -MD -MF $out.d -MT $out -x c++-header $in -o $out"
    "  depfile = $out.d"
    "  deps = gcc"
    "  description = Precompiled for the header check: $what"
    "rule choose"
    "  command = ${script} $in $out $out"
    "  depfile = $out.d"
    "  deps = gcc"
    "  restat = 1"
    "  description = Choosing each header's precompiled set"
    "rule check"
    "  command = ${cxx} @${dir}/flags.rsp @$response -MD -MF $out.d -MT $out -x c++ -include $in ${empty} && touch $out"
    "  depfile = $out.d"
    "  deps = gcc"
    "  description = Header compiles alone: $what"
    "${rules}build ${chosen} |${responses_out}: choose ${dir}/plan.txt | ${script}"
    "${checks}build all: phony ${chosen}${stamps}"
    "default all"
    "")
  file(GENERATE OUTPUT ${dir}/build.ninja CONTENT "${ninja}")
  add_custom_target(header_check COMMAND ${CMAKE_MAKE_PROGRAM} -C ${dir} USES_TERMINAL VERBATIM)
  # The choice lends a header nothing: a set whose headers it does not itself include is never loaded.
  add_test(NAME HeaderCheckFailsOnAMissingInclude
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/header-check --self-test ${check_cxx})
endfunction()
