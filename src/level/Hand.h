#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"

namespace tritile {

class GameManager;
class TileClick;
class Timer;

// The slot bar. A picked tile lines up right behind the last tile of its
// picture, so equal tiles always stand together; three equal arrived tiles
// side by side are crushed. A full bar of arrived tiles without a group
// loses the level. The bar remembers the insertion order for undo.
class Hand : public engine::Component {
 public:
  static constexpr int comboMaxIndex = 10;

  std::vector<engine::Handle<engine::GameObject>> tileSlots;
  int availableSlotsCount = 7;
  engine::Handle<engine::GameObject> tilesInSlotContainer;
  engine::Handle<engine::GameObject> tilesToDestoryContainer;
  std::vector<engine::Handle<TileClick>> lastInsertTiles;
  // Insertion order kept alongside the counts: the fan bomb's tag choice
  // walks a map of counts in the order tags were first seen.
  std::vector<std::pair<std::string, int>> tilesCrushGroupsOfThree;
  std::vector<int> slotIndexForCoins;
  double lastTileClickTime = 0;  // UTC seconds
  bool ableToClickTile = true;
  int comboIndex = 0;
  engine::Handle<engine::Animator> comboAnim;

  engine::Handle<Timer> timerScript;
  engine::Handle<GameManager> gameManagerScript;

  // Called when the bar has recorded a coin group; the piggy bank's flying
  // coins plug in here.
  std::function<void(const std::vector<int>& slotIndexes)> onCoinsCollected;
  // Called with the first tile of a fan-bomb group when its crush ends.
  std::function<void()> onFanBombGroup;
  // Called when a fan-bomb tile's crush ends (after the group bookkeeping),
  // with the tile: its propeller starts from there.
  std::function<void(engine::GameObject& crushedTile)> onFanBombTileCrushed;
  // Called from the middle of a lightning tile's crush: the strike.
  std::function<void()> onLightningAnimMiddle;

  engine::GameObject* GetAvailableSlot(TileClick& tile);
  int GetSlotIndex(const TileClick& tile) const;
  void UpdateTilePositions();
  void SearchAndCleanSlots();
  void CheckTileGroupCrush(TileClick& tile);
  void CheckGameWin();
  bool CheckGameLose() const;
  bool UndoLastTile();
  void UndoLastThreeTiles();
  void CleanLastInsertTiles();
  void CollectCrushedTilesCoins();
  void RunComboAnim(int index);
  void ResetComboAnim();
  // The tag the fan bomb aims at: the first with 3 or more, else 2, else 1.
  static std::string GetEnabledTilesTag(const std::vector<std::pair<std::string, int>>& counts);

  // The tiles in the bar, in slot order.
  std::vector<TileClick*> TilesInBar() const;
  int TileCountInBar() const;

  std::string TypeName() const override { return "Hand"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
};

// On the combo display: its animation's end resets the combo.
class ComboEndAnim : public engine::Component {
 public:
  engine::Handle<Hand> handScript;
  void ResetComboIndex();

 protected:
  void Awake() override;
};

}  // namespace tritile
