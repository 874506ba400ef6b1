# Per-test coverage for scripts/run-tests: the game's libraries and executables record which of their functions
# each test ran (clang's function-entry flags, a byte store at a function's first entry), so that a change to
# one game source reruns only the tests that ran its code. The sanitizer build only; everything of it is here.
if(HOVREN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  option(HOVREN_TEST_COVERAGE "Record which game functions each test runs" ON)
else()
  set(HOVREN_TEST_COVERAGE OFF)
endif()

function(hovren_test_coverage)
  if(NOT HOVREN_TEST_COVERAGE)
    return()
  endif()
  # clang 14 fails on coroutines ("Cannot represent a difference across sections") with the function-type
  # check and any coverage together, as the fuzz build does: the instrumented code leaves that one check out.
  set(flags -fsanitize-coverage=func,inline-bool-flag,pc-table -fno-sanitize=function)
  set(support ${CMAKE_SOURCE_DIR}/cmake/support)
  # The recorder itself is not instrumented; the pad gives each instrumented module's flags pages of their own.
  add_library(hovren_coverage_recorder OBJECT ${support}/TestCoverage.c)
  add_library(hovren_coverage_pad OBJECT ${support}/TestCoveragePad.c)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test-inputs/instrumented CONTENT
       "$<TARGET_FILE:hovren_engine>\n$<TARGET_FILE:hovren_services>\n$<TARGET_FILE:hovren_game>\n$<TARGET_FILE:hovren>\n$<TARGET_FILE:hovren-services>\n")
  set_target_properties(hovren_coverage_recorder hovren_coverage_pad PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # The pad must come after the flags of the module's own code: a link item goes after a target's objects on
  # the linker's command line, where an object of the target (or of an object library) would come first.
  set(pad $<TARGET_OBJECTS:hovren_coverage_pad>)
  foreach(lib hovren_engine hovren_services hovren_game)
    target_compile_options(${lib} PRIVATE ${flags})
    target_link_libraries(${lib} PRIVATE ${pad})
    add_dependencies(${lib} hovren_coverage_pad)
  endforeach()
  # The executables' flags go on their sources: the header check compiles with the game executable's own
  # options, which stay as they are.
  foreach(exe hovren hovren-services)
    get_target_property(sources ${exe} SOURCES)
    list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/app/)
    set_property(SOURCE ${sources} DIRECTORY ${CMAKE_SOURCE_DIR}/app APPEND PROPERTY COMPILE_OPTIONS ${flags})
    target_link_libraries(${exe} PRIVATE hovren_coverage_recorder ${pad})
    add_dependencies(${exe} hovren_coverage_pad)
  endforeach()
  # Every test executable records, the fuzz replays too.
  foreach(dir ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/fuzz)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_link_libraries(${t} PRIVATE hovren_coverage_recorder)
      endif()
    endforeach()
  endforeach()
endfunction()
