#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "BoosterScene.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"
#include "support/CoveringAudit.h"

namespace tritile::testing {
namespace {

using Place = std::tuple<const engine::GameObject*, int, long, long>;

std::vector<Place> BoardPlaces(const BoosterScene& s) {
  std::vector<Place> places;
  for (TileClick* tile : s.Tiles()) {
    if (tile->currentState != TileState::origin) continue;
    const engine::GameObject& o = tile->gameObject();
    places.emplace_back(o.parent(), o.layer(), std::lround(o.localPosition().x * 100),
                        std::lround(o.localPosition().y * 100));
  }
  std::sort(places.begin(), places.end());
  return places;
}

TEST(Shuffle, TilesTradePlacesAndEveryPlaceStaysTaken) {
  BoosterScene s;
  s.LoadAndWait(30);
  TileClick* picked = s.FreeTiles()[0];
  s.Tap(picked->gameObject());
  ASSERT_TRUE(s.StepUntil([&] { return picked->currentState == TileState::inSlot; }));
  const engine::Vec2 inBar = picked->gameObject().localPosition();
  const std::vector<Place> before = BoardPlaces(s);
  std::vector<engine::Vec2> old;
  for (TileClick* tile : s.Tiles()) old.push_back(tile->gameObject().localPosition());
  s.Step(60);

  s.TapButton("Canvas/Boosters/ShuffleButton");
  EXPECT_TRUE(s.game().isShuffling);
  EXPECT_EQ(s.save().GetInt(keys::ShuffleCount), 2);
  auto* button = s.world.Find("Canvas/Boosters/ShuffleButton")->GetComponent<engine::Button>();
  EXPECT_FALSE(button->interactable());
  ASSERT_TRUE(s.StepUntil([&] {
    auto tiles = s.Tiles();
    return std::all_of(tiles.begin(), tiles.end(), [](TileClick* t) {
      return t->currentState == TileState::origin || t->currentState == TileState::inSlot;
    });
  }));
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(BoardPlaces(s), before);
  // Covering is worked out anew at the new places: a tile that lies under
  // another is grey, and only then.
  for (TileClick* tile : s.Tiles()) {
    if (tile->currentState == TileState::origin) {
      EXPECT_EQ(tile->isDisabled, !tile->overlapCorners.empty());
    }
  }
  EXPECT_EQ(picked->gameObject().localPosition(), inBar);
  int moved = 0;
  std::vector<TileClick*> tiles = s.Tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) moved += tiles[i]->gameObject().localPosition() == old[i] ? 0 : 1;
  EXPECT_GT(moved, 0);
}

// Level 4 stacks tiles on many layers; after a shuffle every tile must be
// covered by exactly the higher tiles over its new place and look it. Tiles
// that lay covered before the shuffle once arrived white, and tiles that
// changed layer without moving far kept the covers of their old layer.
TEST(Shuffle, EveryTileLooksAsPickableAsItIs) {
  BoosterScene s;
  s.LoadAndWait(4);
  ASSERT_TRUE(CoveringFaults(s.game()).empty());
  auto grey = [&] {
    int covered = 0;
    for (TileClick* tile : s.Tiles()) covered += tile->isDisabled ? 1 : 0;
    return covered;
  };
  ASSERT_GT(grey(), 0);

  s.TapButton("Canvas/Boosters/ShuffleButton");
  ASSERT_TRUE(s.StepUntil([&] {
    auto tiles = s.Tiles();
    return std::all_of(tiles.begin(), tiles.end(),
                       [](TileClick* t) { return t->currentState == TileState::origin; });
  }));
  const std::vector<std::string> faults = CoveringFaults(s.game());
  EXPECT_TRUE(faults.empty()) << faults.size() << " tiles, the first: " << faults.front();
  EXPECT_GT(grey(), 0);
  // A tile that looks free takes a press.
  TileClick* free = s.FreeTiles()[0];
  s.Press(*free);
  EXPECT_NE(free->currentState, TileState::origin);
}

// A revive after a full bar gives three tiles back after 0.7 s and
// shuffles the board 0.4 s later; a revive after an explosion does neither.
TEST(Shuffle, ReviveFromAFullBarShufflesAfterTheUndo) {
  BoosterScene s;
  s.LoadAndWait(30);
  for (int i = 0; i < 3; ++i) {
    TileClick* tile = s.FreeTiles()[0];
    s.Tap(tile->gameObject());
    ASSERT_TRUE(s.StepUntil([&] { return tile->currentState == TileState::inSlot; }));
    s.Step(10);
  }
  s.game().gameState = GameState::fail;
  s.game().Revive();
  auto shuffling = [&] {
    auto tiles = s.Tiles();
    return std::any_of(tiles.begin(), tiles.end(), [](TileClick* t) {
      return t->currentState == TileState::lerping && t->moveType == MoveType::shuffle;
    });
  };
  s.Step(43);  // 0.72 s
  EXPECT_EQ(s.hand().TileCountInBar(), 0);
  EXPECT_FALSE(shuffling());
  s.Step(25);  // 1.13 s
  EXPECT_TRUE(shuffling());
  EXPECT_EQ(s.game().gameState, GameState::reviveFromSlotsFull);
}

TEST(Shuffle, ReviveFromAnExplosionLeavesTheBoard) {
  BoosterScene s;
  s.LoadAndWait(30);
  TileClick* tile = s.FreeTiles()[0];
  s.Tap(tile->gameObject());
  ASSERT_TRUE(s.StepUntil([&] { return tile->currentState == TileState::inSlot; }));
  s.game().gameState = GameState::explode;
  s.game().Revive();
  s.Step(90);
  EXPECT_EQ(s.hand().TileCountInBar(), 1);
  for (TileClick* t : s.Tiles()) EXPECT_NE(t->moveType, MoveType::shuffle);
}

}  // namespace
}  // namespace tritile::testing
