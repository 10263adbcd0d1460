# tritile_module(NAME SOURCES... DEPS ...) builds src/<folder> as a static
# library named tritile_<NAME>, with src/ as its include root.
function(tritile_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(tritile_${name} STATIC ${ARG_SOURCES})
  target_include_directories(tritile_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tritile_${name} PUBLIC ${ARG_DEPS} PRIVATE tritile_warnings)
endfunction()

# tritile_test(NAME SOURCES... DEPS ... [TIMEOUT SECONDS] [LABELS ...]) builds one GoogleTest
# executable and registers its tests with CTest, each test case as its own
# CTest entry (120 seconds each unless told).
include(GoogleTest)
function(tritile_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main tritile_warnings)
  target_compile_definitions(${name} PRIVATE TRITILE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TRITILE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(EMSCRIPTEN)
    # Binaryen's optimizer takes some 30 s of each test program's link, and
    # the tests run as fast without it: its light level at the link only (the
    # code itself is compiled as optimised as the game's).
    target_link_options(${name} PRIVATE -O1)
  endif()
  if(ARG_LABELS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
