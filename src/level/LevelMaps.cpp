#include "level/LevelMaps.h"

#include "engine/ContentFiles.h"
#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "level/TilePlacement.h"

namespace tritile {

namespace {

template <class Table>
void LoadInto(engine::World& world, Table& table, const char* file) {
  std::string path = engine::ContentFiles::Path(file).string();
  for (const LevelTableIssue& issue : table.LoadFile(path)) world.Log("[Error] " + issue.Describe(path));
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
