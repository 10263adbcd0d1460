# Every dependency comes from a Debian package (see scripts/deps.sh).
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(SQLite3 REQUIRED)
if(TRITILE_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
