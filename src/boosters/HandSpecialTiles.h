#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"

namespace tritile {

class Hand;
class TileClick;

// The special tiles that reach beyond the slot bar: a crushed fan-bomb
// group sends three propellers at one picture of the board, and a crushed
// lightning group strikes the board, completing every group left in the
// bar (or, on an otherwise empty bar, taking a whole group of one picture).
//
// One strike at a time: `isLightningShowing` is set when a strike starts
// and cleared by the clean-up task 0.5 s later, which also removes the
// bolts.
class HandSpecialTiles : public engine::Component {
 public:
  static constexpr float kBoltSeconds = 0.5f;

  std::vector<engine::Handle<TileClick>> targetTiles;
  bool isTargetTilesReady = false;
  std::vector<engine::Handle<engine::GameObject>> lightnings;
  bool isLightningShowing = false;
  engine::Handle<Hand> handScript;
  engine::Prefab propellerTemplate;
  // Where the bolts are drawn (above the board and the bar).
  engine::Handle<engine::GameObject> lightningContainer;

  // Fan bomb.
  void SearchTargetTiles();
  void SendPropeller(engine::GameObject& startTransform);

  // Lightning.
  void LightningCrush();
  void SlotOnlyHasLightningTiles(engine::GameObject& slotLightningEndObj);
  void SlotHasOtherTiles(engine::GameObject& slotLightningEndObj);
  void SearchTargetsForSlotTiles();
  void AddOneTileToTargets(const std::string& tileTag);
  void AddTwoTilesToTargets(const std::string& tileTag);
  std::vector<TileClick*> SortTilesAvailableByTag(const std::string& tileTag) const;
  void RunCrushByLightningTile(TileClick& targetTile);
  void CreateLightning(engine::GameObject& startObj, engine::GameObject& endObj);
  void SetCleanTimer();

  std::string TypeName() const override { return "HandSpecialTiles"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CleanerLightningsAfterDelay();
  std::uint32_t boltSeed = 1;
};

}  // namespace tritile
