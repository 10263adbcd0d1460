#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the game's content (level table, unlock tables, string tables,
// layout pictures) is read from: the folder named by the environment
// variable TRITILE_DATA_DIR when set, otherwise the data/ folder of the
// source tree the program was built from.
class ContentFiles {
 public:
  static std::filesystem::path Root();
  // Root() / relative.
  static std::filesystem::path Path(std::string_view relative);
};

}  // namespace engine
