#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boosters/HandSpecialTiles.h"
#include "boosters/SpecialButtons.h"
#include "economy/Shop.h"
#include "engine/World.h"
#include "engine/input/PointerHit.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"
#include "platform/headless/HeadlessServices.h"
#include "support/HandMadeTables.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
class LevelDebugPanel;
class GameEndAnim;
class LevelGenerator;
class Timer;
}  // namespace tritile

namespace tritile::testing {

// A real level scene in a headless world, as the game sets it up, stepped
// in frames of 1/60 s (unless a test asks for others) with the fake clock
// moving along. The save starts with the first-start values, as after the
// first visit of the home scene.
class LevelScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit LevelScene(std::uint64_t seed = 7);

  // Replaces the level table before every later build.
  void UseTables(const HandMadeTables& tables) { tables_ = tables; }
  // Stores the level as "CurrentLevel" (and raises "HighestLevel" to it) and
  // loads the level scene; the level is built when this returns.
  void Load(int level);
  // Loads the level scene as the save stands.
  void LoadAsSaved();
  // Load (after `setUp` ran on the save), then step until the layers have
  // flown in.
  void LoadAndWait(int level, const std::function<void(SaveStore&)>& setUp = {});

  void Step(int frames = 1, float dt = kFrame);
  void Seconds(double seconds);
  // Steps until `done` or until `maxSeconds` have passed; says which.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10);
  bool UntilLoaded();

  SaveStore& save() { return *world.Get<SaveStore>(); }
  LevelGenerator& generator() const;
  GameManager& game() const;
  Hand& hand() const;
  Timer& timer() const;
  GameEndAnim& winAnim() const;
  // Steps a won level's panel until its continue button may be pressed,
  // claiming the 20-star treasure and putting the rating popup away on the
  // way; says whether it came.
  bool UntilContinueShown(double maxSeconds = 20);
  // The debug buttons, on the level controller's object (the scene shows
  // them only when the driver asks).
  LevelDebugPanel& debugPanel() const;
  SpecialButtons& buttons() const;
  HandSpecialTiles& special() const;
  Shop& shop() const;

  // The level's tiles not yet crushed, optionally of one picture.
  std::vector<TileClick*> Tiles(const std::string& tag = {}) const;
  // Tiles a player may pick now, optionally of one picture.
  std::vector<TileClick*> FreeTiles(const std::string& tag = {}) const;
  // Pictures on the board with how many tiles of each.
  std::map<std::string, int> TagCounts() const;
  std::vector<std::string> BarTags() const;
  // The tile placed by a layout code (layer * 1000 + kind * 100 + column *
  // 10 + row), while it lies where it was placed.
  TileClick* TileAt(int code) const;

  // A real press at the tile's centre, delivered in the next frame, which
  // this runs. Gives what the press reached.
  engine::PointerHit Press(TileClick& tile);
  // A pointer press at the centre of the object, delivered in one frame.
  void Tap(const engine::GameObject& object);
  void TapButton(const std::string& path);
  // Presses a free tile of the picture and waits out the bar's 0.1 s guard.
  void PickTag(const std::string& tag);
  // Steps until every tile in the bar has arrived and no crush is running.
  bool Settle(double maxSeconds = 5);
  // Picks and crushes one group of three of a picture that has three free
  // tiles; false when there is none.
  bool CrushOneGroup();
  // Fills the bar without forming a group (at most two of a picture).
  void FillBarWithoutGroup();
  // Every analytics event sent so far with that name, as JSON texts.
  std::vector<std::string> Events(const std::string& name) const;

  platform::HeadlessServices services;
  // Declared before the world, so it also sees what the world logs when
  // it goes.
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world;

 private:
  std::optional<HandMadeTables> tables_;
};

}  // namespace tritile::testing
