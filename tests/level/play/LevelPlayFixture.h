#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/input/PointerHit.h"
#include "foundation/SaveStore.h"
#include "level/LevelTable.h"
#include "level/TileThemes.h"
#include "level/TileTypesTable.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile {
class GameManager;
class Hand;
class LevelDebugPanel;
class LevelEndPanels;
class LevelGenerator;
class TileClick;
class Timer;
}  // namespace tritile

namespace tritile::testing {

// Level tables made by hand: every level empty until a test gives it a
// layout, and one theme ("test") of 14 pictures p01 ... p14.
struct HandMadeTables {
  HandMadeTables();
  // Level `level` gets `layout` and `pictures` different pictures.
  HandMadeTables& Level(int level, std::string layout, int pictures);

  LevelTable levels;
  TileTypesTable tileTypes;
  TileThemes themes;
};

// `count` tiles of kind 3 on the 8 x 9 grid, row by row: up to 72 they all
// lie on layer 1 and none covers another; the next ones go on layer 2, each
// right over one of the first.
std::string GridLayout(int count);

// A real level scene in a headless world, stepped in frames of 1/60 s with
// the fake clock moving along. The save starts with the first-start values,
// as after the first visit of the home scene.
class LevelPlay {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit LevelPlay(std::uint64_t seed = 7);

  // Replaces the level table before every later build.
  void UseTables(const HandMadeTables& tables) { tables_ = tables; }
  // Stores the level as "CurrentLevel" (and raises "HighestLevel" to it) and
  // loads the level scene; the level is built when this returns.
  void Load(int level);
  // Loads the level scene as the save stands.
  void LoadAsSaved();
  // Load, then step until the layers have flown in.
  void LoadAndWait(int level);

  void Step(int frames = 1);
  void Seconds(double seconds);
  // Steps until `done` or until `maxSeconds` have passed; says which.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10);
  bool UntilLoaded();

  SaveStore& save() { return *world.Get<SaveStore>(); }
  LevelGenerator& generator() const;
  GameManager& game() const;
  Hand& hand() const;
  Timer& timer() const;
  LevelEndPanels& panels() const;
  // The debug buttons, on the level controller's object (the scene shows
  // them only when the driver asks).
  LevelDebugPanel& debugPanel() const;

  // The level's tiles not yet crushed.
  std::vector<TileClick*> Tiles() const;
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
  // Presses a free tile of the picture and waits out the bar's 0.1 s guard.
  void PickTag(const std::string& tag);
  // Steps until every tile in the bar has arrived and no crush is running.
  bool Settle(double maxSeconds = 5);
  // Picks and crushes one group of three of a picture that has three free
  // tiles; false when there is none.
  bool CrushOneGroup();
  // Fills the bar without forming a group (at most two of a picture).
  void FillBarWithoutGroup();

  engine::HeadlessServices services;
  engine::World world;

 private:
  std::optional<HandMadeTables> tables_;
};

}  // namespace tritile::testing
