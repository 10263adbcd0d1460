/*
 * Picks the per-user data folder by trying sources in order: an absolute XDG_DATA_HOME, then HOME,
 * then the passwd entry, and last the current directory. An empty variable counts as unset.
 */
#include "platform/sqlite/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace tritile::platform {

namespace {

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Services started without a login environment still have a passwd entry.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  // getpwuid_r also returns 0 when no entry matches, so result is checked too. pw_dir points into
  // buffer and is copied into the returned path before buffer is freed.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir) {
    return result->pw_dir;
  }
  return std::filesystem::current_path();
}

std::filesystem::path DataHome() {
  // The base directory convention ignores relative values.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path path(xdg);
    if (path.is_absolute()) return path;
  }
  return HomeDirectory() / ".local" / "share";
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
  std::filesystem::path directory = DataHome() / "tritile";
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  return directory;
}

}  // namespace tritile::platform
