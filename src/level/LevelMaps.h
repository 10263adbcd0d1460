#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SharedInstance.h"
#include "level/DecodedLevel.h"
#include "level/LevelTable.h"
#include "level/TileThemes.h"
#include "level/TileTypesTable.h"

namespace tritile {

// The level table of the whole run: the layout text of every main level,
// their centre corrections and picture counts, and the tile themes. Filled
// once when the first copy wakes; it then outlives every scene.
class LevelMaps : public engine::SharedInstance<LevelMaps> {
 public:
  // Layout text of level n at entry n; entry 0 is empty.
  const std::vector<std::string>& mapStr() const { return table_->mapStr; }
  const std::vector<int>& tileTypesOfEachLevel() const { return tileTypes_->tileTypesOfEachLevel; }
  const TileThemes& themes() const { return *themes_; }
  float CentreCorrection(int level) const { return table_->CentreCorrection(level); }

  // Decodes the layout of a level. Throws LevelDataError (naming the level)
  // when its text is broken; the level is then not built.
  DecodedLevel ParseMapStrByLayers(int currentLevel) const;
  // Where a tile of the given kind, column and row sits in its layer
  // container; centre is bottomCenterY with the correction added.
  static engine::Vec2 GenerateTileNew(int layerTypeID, int x, int y, float centre);

  // Replaces the loaded tables (tests and tools).
  void SetTables(LevelTable table, TileTypesTable tileTypes, TileThemes themes);

  std::string TypeName() const override { return "LevelMaps"; }

 protected:
  void Awake() override;

 private:
  // Shared with every world of the process that read the same files: they
  // do not change once read.
  std::shared_ptr<const LevelTable> table_ = std::make_shared<const LevelTable>();
  std::shared_ptr<const TileTypesTable> tileTypes_ = std::make_shared<const TileTypesTable>();
  std::shared_ptr<const TileThemes> themes_ = std::make_shared<const TileThemes>();
};

}  // namespace tritile
