#pragma once

#include <string>
#include <vector>

#include "boosters/HandSpecialTiles.h"
#include "boosters/SpecialButtons.h"
#include "engine/World.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"

namespace tritile::testing {

// A board made by hand: a few layers of bare tiles (a tag and a TileClick,
// no triggers, so "covered" is exactly what a test says), a slot bar of
// eight slots, a level controller in `playing` and the booster buttons,
// one frame after it was set up.
class MiniBoard {
 public:
  explicit MiniBoard(int layers = 3);

  // A tile on a layer, last among its tiles, listed in the level's tiles.
  TileClick& AddTile(int layer, const std::string& tag, bool covered = false);
  // A tile that has arrived in the bar, behind the last of its picture (it
  // enters the undo record as a tapped tile would).
  TileClick& AddToBar(const std::string& tag);
  std::vector<TileClick*> BarTiles() const { return hand->TilesInBar(); }
  void Step(int frames = 1);

  platform::HeadlessServices headless{3};
  ::tests::ErrorLineGuard errors{headless.log};
  engine::World world{headless.services()};
  SaveStore& save;
  engine::GameObject* board = nullptr;
  std::vector<engine::GameObject*> layerObjects;
  Hand* hand = nullptr;
  GameManager* game = nullptr;
  SpecialButtons* buttons = nullptr;
  HandSpecialTiles* special = nullptr;
};

}  // namespace tritile::testing
