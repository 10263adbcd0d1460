#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "boosters/BoosterState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "foundation/BoosterType.h"
#include "presentation/audio/SoundKey.h"

namespace tritile {

class Hand;
class SaveStore;
class TileClick;

// The three booster buttons of the main level: undo, hint and shuffle.
// Each has a saved stock and a state that decides how its button looks;
// a use is paid from the stock or, once it is gone, with 100 coins. The
// state is computed when the scene starts and whenever a tutorial popup
// has closed; paying and adding stock only change the stock and the
// button's elements.
//
// Each button is eight scene objects, by index: 0 the button itself, 1 the
// stock badge, 2 the stock number (a Text), 3 an extra mark, 4 the
// "unlimited" mark, 5 the badge frame, 6 the lock mark, 7 the coin price.
// A press is ignored while the lock mark shows.
class SpecialButtons : public engine::Component {
 public:
  static constexpr int kElementCount = 8;
  using Elements = std::array<engine::Handle<engine::GameObject>, kElementCount>;

  engine::Handle<Hand> handScript;
  // The object whose component offers boosters for sale (BoosterShop).
  engine::Handle<engine::GameObject> shop;
  // The board: its children are the tile layers, theirs the tiles.
  engine::Handle<engine::GameObject> tilesContainer;
  Elements undoObjs;
  Elements hintObjs;
  Elements shuffleObjs;
  // Runs once after a hint has sent its tiles (the gold bricks hook in).
  std::function<void()> onHintTilesSent;

  void InitBoostersStates();
  void SetAllBoosters();
  static void SetBoostersByState(const Elements& objects, BoosterState state);

  void UndoButtonClicked();
  void HintButtonClicked();
  void ShuffleButtonClicked();

  void AddBoosterCount(BoosterType type, int howMany);
  void ReduceBoosterCount(BoosterType type);
  void ReduceCoinCount(int currentCoinCount);
  void GetMoreBooster(BoosterType type);
  void StopContinusClick(engine::GameObject& buttonObj);

  void HintSimulateTileClick(TileClick& tile);
  void DoShuffle();
  std::vector<engine::Handle<TileClick>> ShuffleList(std::vector<engine::Handle<TileClick>> oldTiles);

  BoosterState State(BoosterType type) const;
  const Elements& Objects(BoosterType type) const;

  std::string TypeName() const override { return "SpecialButtons"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The part every press handler starts with; false: the press stops here.
  // `stock` and `coins` are what the use will be paid from.
  bool BeginPress(BoosterType type, int& stock, int& coins);
  void Pay(BoosterType type, int stock, int coins);
  void SendHintTiles(const std::vector<TileClick*>& tiles);
  void EnableButtonAfterDelay(engine::Handle<engine::GameObject> buttonObj, float seconds);
  void PlaySound(const EffectSound& sound);
  SaveStore& save() const;

  BoosterState undoState = BoosterState::locked;
  BoosterState hintState = BoosterState::locked;
  BoosterState shuffleState = BoosterState::locked;
};

}  // namespace tritile
