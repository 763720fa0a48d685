# Build settings every target of the program shares.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The base directory makes a clean clone in another folder hit the same cache.
  set(_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

add_compile_options(-Wall -Wextra -Werror)

# Documents are ISO-8859-1 byte texts; narrow literals must be the same bytes.
# clang accepts only UTF-8 here, so the fuzz build (clang) keeps UTF-8 literals.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fexec-charset=ISO-8859-1)
elseif(NOT MAVROST_FUZZ)
  message(FATAL_ERROR "The program is built with g++ (ISO-8859-1 literals); clang only for MAVROST_FUZZ")
endif()

if(MAVROST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(MAVROST_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
endif()

# GoogleTest's header is about a second of every test file's compile. One
# precompiled copy serves all test binaries of a kind: a copy per binary took
# 65-88 MB each, gigabytes per build tree. Its owner is an empty test binary
# with no definitions of its own, which would spoil the header for the others.
function(mavrost_test_pch_owner kind out)
  set(_owner mavrost_test_pch_${kind})
  if(NOT TARGET ${_owner})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${_owner}.cpp CONTENT "")
    add_executable(${_owner} ${CMAKE_BINARY_DIR}/${_owner}.cpp)
    target_link_libraries(${_owner} PRIVATE GTest::gtest GTest::gtest_main ${ARGN})
    target_precompile_headers(${_owner} PRIVATE <gtest/gtest.h>)
  endif()
  set(${out} ${_owner} PARENT_SCOPE)
endfunction()

# One GoogleTest binary per subsystem, registered with CTest as one test.
# QT marks a binary that links Qt, which compiles everything with -fPIC.
function(mavrost_add_tests name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  if(MAVROST_FUZZ)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(T_QT)
    mavrost_test_pch_owner(qt _owner Qt6::Core)
  else()
    mavrost_test_pch_owner(plain _owner)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${_owner})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

# Benchmarks are built with the tests but run by hand (scripts/bench); their
# main keeps freed memory in the process and prints the registered ratios.
function(mavrost_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT MAVROST_BENCHMARKS OR MAVROST_FUZZ OR MAVROST_SANITIZE)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} mavrost_bench_main)
endfunction()

# A libFuzzer target with a short bounded run over its seed corpus.
function(mavrost_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS;SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT MAVROST_FUZZ)
    return()
  endif()
  if(NOT F_SECONDS)
    set(F_SECONDS 30)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
  set(_work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  # A fixed seed makes a CI run repeatable: what it finds can be run again by hand.
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            $<TARGET_FILE:${name}> -seed=1 -max_total_time=${F_SECONDS} -timeout=5 -rss_limit_mb=2048
            -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/ ${_work} ${F_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
  file(MAKE_DIRECTORY ${_work})
endfunction()

# The soname a library file names for itself: a library loaded on its first use is opened by it, so a run that
# never calls the library does not load and relocate it at start-up.
function(mavrost_soname variable datei)
  execute_process(COMMAND ${CMAKE_READELF} -d ${datei} OUTPUT_VARIABLE dynamik)
  if(NOT dynamik MATCHES "\\(SONAME\\)[^[]*\\[([^]]+)\\]")
    message(FATAL_ERROR "no soname in '${datei}'")
  endif()
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
