# Every dependency comes from a Debian package (see scripts/deps.sh). The
# browser build compiles its own from sources.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(SQLite3 REQUIRED)
if(TRITILE_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
