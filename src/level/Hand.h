#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "level/SlotBarModel.h"

namespace tritile {

class GameManager;
class TileClick;
class Timer;

// The slot bar on screen. Its SlotBarModel decides where a picked tile
// goes, which three are crushed, when a full bar loses and what undo may
// send back; this component moves the tiles, runs their clips and tells
// the level controller the outcome when the clips say so.
class Hand : public engine::Component {
 public:
  static constexpr int comboMaxIndex = 10;

  std::vector<engine::Handle<engine::GameObject>> tileSlots;
  int availableSlotsCount = 7;
  engine::Handle<engine::GameObject> tilesInSlotContainer;
  engine::Handle<engine::GameObject> tilesToDestoryContainer;
  // Insertion order kept alongside the counts: the fan bomb's tag choice
  // walks a map of counts in the order tags were first seen.
  std::vector<std::pair<std::string, int>> tilesCrushGroupsOfThree;
  std::vector<int> slotIndexForCoins;
  double lastTileClickTime = 0;  // UTC seconds
  bool ableToClickTile = true;
  int comboIndex = 0;
  engine::Handle<engine::Animator> comboAnim;
  // The bar's back image; it bounces when a group is crushed.
  engine::Handle<engine::GameObject> barBack;

  // A crush's sparks: how long they spray, and when their object goes.
  static constexpr float kCrushSparksSeconds = 0.3f;
  static constexpr float kCrushSparksLifetime = 0.9f;
  // The bar's bounce on a crush: how long and how far it swells.
  static constexpr float kBounceSeconds = 0.18f;
  static constexpr float kBounceSwell = 0.05f;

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
  // The tile joins the bar at its insert position (drawn in that order).
  void PutInBar(TileClick& tile);
  // The tile leaves the bar: its crush began, or undo sends it back.
  void TakeOutOfBar(const TileClick& tile);
  // The tile started moving, or landed in its slot.
  void SetTileArrived(const TileClick& tile, bool arrived);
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
  // The tiles an undo may still send back, oldest first.
  std::vector<TileClick*> LastInsertTiles() const;
  const SlotBarModel& Bar() const { return bar_; }

  std::string TypeName() const override { return "Hand"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  std::optional<int> IdOf(const TileClick& tile) const;
  // Looks only: sparks where the tile lies, and the bar's bounce.
  void SprayCrushSparks(const TileClick& tile);
  void Bounce(float dt);
  TileClick* TileOf(int id) const;

  SlotBarModel bar_;
  std::vector<std::pair<int, engine::Handle<TileClick>>> tileById_;
  int nextTileId_ = 1;
  float bounceLeft_ = 0.0f;
};

// On the combo display: its animation's end resets the combo.
class ComboEndAnim : public engine::Component {
 public:
  engine::Handle<Hand> handScript;
  void ResetComboIndex();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace tritile
