# Unity batches: a target's .cpp files are compiled in batches of one subsystem each (of one folder in the
# engine, the ground and the plug-ins), so the headers and template instances they share are compiled once a
# batch instead of once a file. A batch never spans two subsystems: a file added or moved changes the batches
# of its own subsystem only.
# The fuzz build stays file by file: its instrumented clang build is not on the test path.
if(HOVREN_FUZZ)
  option(HOVREN_UNITY "Compile the libraries in unity batches" OFF)
else()
  option(HOVREN_UNITY "Compile the libraries in unity batches" ON)
endif()
# Doubling a batch from 16 to 32 files cut a library's compile by a fifth, and a test executable's from 8 to 16 by
# a third: most of a batch's time is the game's headers its files share.
set(HOVREN_UNITY_BATCH 32 CACHE STRING "Most source files in one unity batch of a library")
# The test executables are batched too: their files share GoogleTest's and the game's headers, which were most
# of each file's compile. A test file whose aliases or fixtures clash with a neighbour's compiles alone.
option(HOVREN_UNITY_TESTS "Compile the test executables in unity batches too" ON)
set(HOVREN_TEST_UNITY_BATCH 16 CACHE STRING "Most source files in one unity batch of a test executable")

# Files compiled on their own, by name: one whose file-local helper, constant or type must keep a name that
# another file of its folder uses too, which would clash in one batch. File-local names take the file's own
# word instead (and a helper several files share lives in a header), so none is listed now.
set(HOVREN_UNITY_ALONE)

function(hovren_unity target batch)
  if(NOT HOVREN_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(folder "")
  set(count 0)
  set(group 0)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(name ${src} NAME)
    if(name IN_LIST HOVREN_UNITY_ALONE)
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    # A subsystem's sub-folders share batches; the engine's, the ground's and the plug-ins' folders keep their own
    # (their file-local registrations and serializers share names across folders).
    if(NOT dir MATCHES "/src/(core|platform|plugins)/")
      string(REGEX REPLACE "^(.*/src/[^/]+).*$" "\\1" dir "${dir}")
    endif()
    if(NOT dir STREQUAL folder OR count EQUAL batch)
      set(folder ${dir})
      set(count 0)
      math(EXPR group "${group} + 1")
    endif()
    math(EXPR count "${count} + 1")
    set_property(SOURCE ${src} PROPERTY UNITY_GROUP ${target}_${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
