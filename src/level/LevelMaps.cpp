#include "level/LevelMaps.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/ContentFiles.h"
#include "foundation/DataFileProblem.h"
#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "level/TilePlacement.h"

namespace tritile {

namespace {

// A table file as it was read, and what reading it gave.
template <class Table>
struct ReadTable {
  std::string bytes;
  Table table;
  std::vector<LevelTableIssue> issues;
};

// Reads a table file, or takes what it gave the last time its bytes were
// the same: a process may build many worlds (a bot sweep one per level),
// and reading and checking the level table is most of what building one
// costs.
template <class Table>
std::vector<LevelTableIssue> LoadCached(Table& table, const std::string& path) {
  if (DataFileProblem(path)) return table.LoadFile(path);
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg())), '\0');
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, file.gcount())));
  static std::mutex guard;
  static std::map<std::string, ReadTable<Table>, std::less<>> read;
  std::lock_guard lock(guard);
  auto known = read.find(path);
  if (known == read.end() || known->second.bytes != bytes) {
    ReadTable<Table> fresh;
    std::istringstream in(bytes);
    fresh.issues = fresh.table.Load(in);
    fresh.bytes = std::move(bytes);
    known = read.insert_or_assign(path, std::move(fresh)).first;
  }
  table = known->second.table;
  return known->second.issues;
}

template <class Table>
void LoadInto(engine::World& world, Table& table, const char* file) {
  std::string path = engine::ContentFiles::Path(file).string();
  for (const LevelTableIssue& issue : LoadCached(table, path)) world.Log("[Error] " + issue.Describe(path));
}

}  // namespace

void LevelMaps::Awake() {
  if (!ClaimInstance()) return;
  LoadInto(world(), table_, "levels.txt");
  LoadInto(world(), tileTypes_, "tile_types.txt");
  LoadInto(world(), themes_, "themes.txt");
}

void LevelMaps::SetTables(LevelTable table, TileTypesTable tileTypes, TileThemes themes) {
  table_ = std::move(table);
  tileTypes_ = std::move(tileTypes);
  themes_ = std::move(themes);
}

DecodedLevel LevelMaps::ParseMapStrByLayers(int currentLevel) const {
  const auto& maps = table_.mapStr;
  if (currentLevel < 1 || currentLevel >= static_cast<int>(maps.size())) {
    throw LevelDataError(currentLevel, "Level " + std::to_string(currentLevel) +
                                           " is not in the level table");
  }
  return LevelLayoutDecoder::Decode(currentLevel, maps[static_cast<std::size_t>(currentLevel)]);
}

engine::Vec2 LevelMaps::GenerateTileNew(int layerTypeID, int x, int y, float centre) {
  return TilePlacement::LocalPosition(layerTypeID, x, y, centre);
}

}  // namespace tritile
