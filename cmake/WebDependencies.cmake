# The browser build's dependencies, compiled for WebAssembly from sources:
# scripts/deps.sh installs emscripten and fetches SQLite's source (see
# there); fmt and nlohmann_json are used as header-only libraries from
# Debian's headers, GoogleTest is built from Debian's googletest sources.

# Only the two header folders, not /usr/include whole: the host's C library
# headers must never shadow emscripten's.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder fmt nlohmann)
  if(NOT EXISTS ${web_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
  endif()
endforeach()

add_library(tritile_web_fmt INTERFACE)
target_include_directories(tritile_web_fmt SYSTEM INTERFACE ${web_headers})
target_compile_definitions(tritile_web_fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(fmt::fmt ALIAS tritile_web_fmt)

add_library(tritile_web_json INTERFACE)
target_include_directories(tritile_web_json SYSTEM INTERFACE ${web_headers})
add_library(nlohmann_json::nlohmann_json ALIAS tritile_web_json)

set(TRITILE_SQLITE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/build/_deps/sqlite CACHE PATH
  "Folder holding sqlite3.c and sqlite3.h (scripts/deps.sh web fetches them)")
if(NOT EXISTS ${TRITILE_SQLITE_SOURCE_DIR}/sqlite3.c)
  message(FATAL_ERROR "No SQLite source in ${TRITILE_SQLITE_SOURCE_DIR}: run scripts/deps.sh web")
endif()
enable_language(C)
add_library(tritile_web_sqlite STATIC ${TRITILE_SQLITE_SOURCE_DIR}/sqlite3.c)
target_include_directories(tritile_web_sqlite SYSTEM PUBLIC ${TRITILE_SQLITE_SOURCE_DIR})
# One thread, and no extensions loaded from files.
target_compile_definitions(tritile_web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION=1)
target_compile_options(tritile_web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS tritile_web_sqlite)

set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# The programs the tests and the driver are run as, under node: the host's
# files as they are (the data folder and the tests' temporary folders are
# found by their real paths), memory that grows, the exit code passed on.
# Node offers fetch(), which cannot read the wasm beside the script, so the
# module is compiled synchronously from the file.
# The page's program (src/app/web) sets its own, later ones over these.
add_link_options(
  -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1)
