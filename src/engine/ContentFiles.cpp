/*
 * Builds content paths from a root that is looked up afresh on each call.
 */
#include "engine/ContentFiles.h"

#include <cstdlib>

#ifndef TRITILE_DEFAULT_CONTENT_DIR
// A relative path, so this fallback depends on the working directory.
#define TRITILE_DEFAULT_CONTENT_DIR "data"
#endif

namespace engine {

std::filesystem::path ContentFiles::Root() {
  // An empty variable counts as unset.
  if (const char* dir = std::getenv("TRITILE_DATA_DIR"); dir && *dir) return dir;
  return TRITILE_DEFAULT_CONTENT_DIR;
}

std::filesystem::path ContentFiles::Path(std::string_view relative) {
  return Root() / std::filesystem::path(relative);
}

}  // namespace engine
