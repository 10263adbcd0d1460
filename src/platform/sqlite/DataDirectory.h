#pragma once

#include <filesystem>

namespace tritile::platform {

// Where the save file lives unless --data-dir names another folder:
// $XDG_DATA_HOME/tritile, or ~/.local/share/tritile when that variable is
// unset or not an absolute path. The folder is created when missing; if that
// fails the path is returned anyway and opening the store reports why.
std::filesystem::path DefaultDataDirectory();

}  // namespace tritile::platform
