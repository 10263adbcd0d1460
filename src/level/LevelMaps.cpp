#include "level/LevelMaps.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/ContentFiles.h"
#include "foundation/DataFileProblem.h"
#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "level/TilePlacement.h"

namespace tritile {

namespace {

// What reading a table file gave, and the file's size and time of change
// then.
template <class Table>
struct ReadTable {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
  std::shared_ptr<const Table> table;
  std::vector<LevelTableIssue> issues;
};

template <class Table>
std::shared_ptr<const Table> Read(const std::string& path, std::vector<LevelTableIssue>& issues) {
  auto table = std::make_shared<Table>();
  issues = table->LoadFile(path);
  return table;
}

// Reads a table file, or shares what it gave the last time while the file
// has not changed since: a process may build many worlds (a bot sweep one
// per level), and reading and checking the level table is most of what
// building one costs.
template <class Table>
std::shared_ptr<const Table> LoadCached(const std::string& path, std::vector<LevelTableIssue>& issues) {
  if (DataFileProblem(path)) return Read<Table>(path, issues);
  std::error_code sizeError, timeError;
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(path, timeError);
  if (sizeError || timeError) return Read<Table>(path, issues);
  static std::mutex guard;
  static std::map<std::string, ReadTable<Table>, std::less<>> read;
  std::lock_guard lock(guard);
  auto known = read.find(path);
  if (known == read.end() || known->second.size != size || known->second.changed != changed) {
    ReadTable<Table> fresh{size, changed, {}, {}};
    fresh.table = Read<Table>(path, fresh.issues);
    known = read.insert_or_assign(path, std::move(fresh)).first;
  }
  issues = known->second.issues;
  return known->second.table;
}

template <class Table>
void LoadInto(engine::World& world, std::shared_ptr<const Table>& table, const char* file) {
  std::string path = engine::ContentFiles::Path(file).string();
  std::vector<LevelTableIssue> issues;
  table = LoadCached<Table>(path, issues);
  for (const LevelTableIssue& issue : issues) world.Log("[Error] " + issue.Describe(path));
}

}  // namespace

void LevelMaps::Awake() {
  if (!ClaimInstance()) return;
  LoadInto(world(), table_, "levels.txt");
  LoadInto(world(), tileTypes_, "tile_types.txt");
  LoadInto(world(), themes_, "themes.txt");
}

void LevelMaps::SetTables(LevelTable table, TileTypesTable tileTypes, TileThemes themes) {
  table_ = std::make_shared<const LevelTable>(std::move(table));
  tileTypes_ = std::make_shared<const TileTypesTable>(std::move(tileTypes));
  themes_ = std::make_shared<const TileThemes>(std::move(themes));
}

DecodedLevel LevelMaps::ParseMapStrByLayers(int currentLevel) const {
  const auto& maps = table_->mapStr;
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
