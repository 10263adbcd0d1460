# The browser build: Debian's emscripten, plus what our build needs of it.
# Programs that run outside a page (the driver, the tests) are built for
# node; the page's own program chooses its settings in src/app/web.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emscripten's JavaScript optimizer needs Debian's acorn, which node finds
# only through NODE_PATH; every compile and link gets it, so a bare
# `ninja -C build/web` works as well as the preset.
set(TRITILE_NODE_PATH /usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TRITILE_NODE_PATH})
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TRITILE_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TRITILE_NODE_PATH})

# The scheduler's coroutines hand over by symmetric transfer, a tail call;
# the driver and the stores report errors by exception. This libc++ keeps
# coroutines under std::experimental (see engine/StdCoroutine.h), which the
# compiler would otherwise warn of at every coroutine.
set(CMAKE_CXX_FLAGS_INIT "-mtail-call -fexceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_C_FLAGS_INIT "-mtail-call")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mtail-call -fexceptions")
