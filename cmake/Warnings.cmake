# Strict warnings for every target of the project; CI turns them into errors.
add_library(tritile_warnings INTERFACE)
target_compile_options(tritile_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Wcast-align
  -Wformat=2 -Wmisleading-indentation)
if(TRITILE_WERROR)
  target_compile_options(tritile_warnings INTERFACE -Werror)
endif()

if(TRITILE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
