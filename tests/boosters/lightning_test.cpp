#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoosterScene.h"
#include "MiniBoard.h"
#include "engine/animation/Animator.h"
#include "engine/ui/LineEffect.h"
#include "level/TileTags.h"

namespace tritile::testing {
namespace {

// A strike that finds nothing to take has drawn its first bolt already; it
// must still be cleaned up, or the bolt would stay and every later strike
// of the level would be refused.
class EmptyStrike : public ::testing::TestWithParam<bool> {};

TEST_P(EmptyStrike, CleansUpAndLetsTheNextStrikeThrough) {
  MiniBoard b;
  if (GetParam()) b.AddToBar("solo");
  b.AddTile(0, "pair");
  b.AddTile(0, "pair");

  b.special->LightningCrush();
  ASSERT_EQ(b.special->lightnings.size(), 1u);
  engine::Handle<engine::GameObject> bolt = b.special->lightnings[0];
  EXPECT_TRUE(b.special->isLightningShowing);
  for (TileClick* tile : b.BarTiles()) EXPECT_FALSE(tile->isCrushing);

  b.Step(40);
  EXPECT_FALSE(bolt);
  EXPECT_TRUE(b.special->lightnings.empty());
  EXPECT_FALSE(b.special->isLightningShowing);

  b.special->LightningCrush();
  EXPECT_EQ(b.special->lightnings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BarHoldsATile, EmptyStrike, ::testing::Bool());

// The board can complete the cherries but has no kiwi to give (they may be
// moving after a shuffle): the kiwis must stay in the bar. Crushed without
// their partner, they would leave one kiwi on the board that could never
// be matched, and the level could not be won.
TEST(LightningStrike, TilesWhosePartnersTheBoardLacksStayInTheBar) {
  MiniBoard b;
  b.AddToBar("kiwi");
  b.AddToBar("kiwi");
  b.AddToBar("cherry");
  b.AddToBar("cherry");
  b.AddTile(0, "cherry");

  const std::vector<TileClick*> before = b.BarTiles();

  b.special->LightningCrush();
  ASSERT_TRUE(b.special->isTargetTilesReady);
  for (TileClick* tile : before) {
    EXPECT_EQ(tile->isCrushing, tile->gameObject().tag() == "cherry") << tile->gameObject().tag();
  }
  ASSERT_EQ(b.BarTiles().size(), 2u);
  for (TileClick* tile : b.BarTiles()) EXPECT_EQ(tile->gameObject().tag(), "kiwi");
}

// Two pictures with tiles to spare, neither special.
std::vector<std::string> TwoPictures(const BoosterScene& s) {
  std::vector<std::string> tags;
  for (TileClick* tile : s.Tiles()) {
    const std::string& tag = tile->gameObject().tag();
    if (tag == kLightningTileTag || tag == kFanBombTileTag) continue;
    if (std::find(tags.begin(), tags.end(), tag) == tags.end() && s.Tiles(tag).size() >= 3) tags.push_back(tag);
    if (tags.size() == 2) break;
  }
  return tags;
}

bool BarSettled(const BoosterScene& s) {
  for (TileClick* tile : s.hand().TilesInBar()) {
    if (tile->currentState != TileState::inSlot) return false;
  }
  return true;
}

// Level 61 introduces the lightning tiles: three of them.
TEST(LightningStrike, StarStarMoonTakesOneStarAndTwoMoonsFromTheBoard) {
  BoosterScene s;
  s.LoadAndWait(61);
  s.game().SetGameStateToPlaying();
  std::vector<std::string> tags = TwoPictures(s);
  ASSERT_EQ(tags.size(), 2u);
  const std::string star = tags[0];
  const std::string moon = tags[1];
  s.Tiles(star)[0]->SendTileToSlot();
  s.Tiles(star)[1]->SendTileToSlot();
  s.Tiles(moon)[0]->SendTileToSlot();
  ASSERT_TRUE(s.StepUntil([&] { return BarSettled(s); }));
  const bool freeStar = !s.FreeTiles(star).empty();
  const bool freeMoon = !s.FreeTiles(moon).empty();
  const std::size_t before = s.Tiles().size();

  std::vector<TileClick*> lightning = s.Tiles(kLightningTileTag);
  ASSERT_EQ(lightning.size(), 3u);
  for (TileClick* tile : lightning) tile->SendTileToSlot();
  ASSERT_TRUE(s.StepUntil([&] { return s.game().gameState == GameState::lockClick; }));
  s.buttons().ShuffleButtonClicked();
  EXPECT_FALSE(s.game().isShuffling);
  ASSERT_TRUE(s.StepUntil([&] { return s.special().isLightningShowing; }));

  const auto& targets = s.special().targetTiles;
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(targets[0]->gameObject().tag(), star);
  EXPECT_EQ(targets[1]->gameObject().tag(), moon);
  EXPECT_EQ(targets[2]->gameObject().tag(), moon);
  if (freeStar) {
    EXPECT_FALSE(targets[0]->isDisabled);
  }
  if (freeMoon) {
    EXPECT_FALSE(targets[1]->isDisabled);
  }
  for (const auto& t : targets) {
    EXPECT_TRUE(t->isTargeted);
    EXPECT_TRUE(t->animator->GetBool("IsElectricCrushing"));
  }

  // The bolts: first slot to the end slot (three tiles are left, so slot 5),
  // then from there through the targets in order.
  const auto& bolts = s.special().lightnings;
  ASSERT_EQ(bolts.size(), 4u);
  auto ends = [](const engine::Handle<engine::GameObject>& bolt) {
    const auto& points = bolt->GetComponent<engine::LineEffect>()->points();
    return std::make_pair(points.front(), points.back());
  };
  auto near = [](engine::Vec2 a, engine::Vec2 b) { return engine::Vec2::Distance(a, b) < 1e-4f; };
  EXPECT_TRUE(near(ends(bolts[0]).first, s.hand().tileSlots[0]->position()));
  EXPECT_TRUE(near(ends(bolts[0]).second, s.hand().tileSlots[5]->position()));
  EXPECT_TRUE(near(ends(bolts[1]).first, s.hand().tileSlots[5]->position()));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(near(ends(bolts[i + 1]).second, targets[i]->gameObject().position())) << i;
  }

  ASSERT_TRUE(s.StepUntil([&] { return s.Tiles().size() == before - 9 && s.hand().TileCountInBar() == 0; }, 3));
  s.Step(30);
  EXPECT_TRUE(s.special().lightnings.empty());
  EXPECT_FALSE(s.special().isLightningShowing);
  EXPECT_TRUE(s.hand().tilesCrushGroupsOfThree.empty());
  EXPECT_EQ(s.game().gameState, GameState::playing);
}

TEST(LightningStrike, OnAnEmptyBarCrushesAGroupFromTheBoard) {
  BoosterScene s;
  s.LoadAndWait(61);
  s.game().SetGameStateToPlaying();
  const std::size_t before = s.Tiles().size();
  for (TileClick* tile : s.Tiles(kLightningTileTag)) tile->SendTileToSlot();
  ASSERT_TRUE(s.StepUntil([&] { return s.special().isLightningShowing; }));

  std::vector<engine::Handle<TileClick>> struck(s.special().targetTiles.begin(), s.special().targetTiles.begin() + 3);
  for (auto& t : struck) {
    EXPECT_EQ(t->gameObject().tag(), struck[0]->gameObject().tag());
    EXPECT_TRUE(t->animator->GetBool("IsElectricCrushing"));
  }
  EXPECT_EQ(s.special().lightnings.size(), 4u);
  ASSERT_TRUE(s.StepUntil([&] { return s.Tiles().size() == before - 6; }, 3));
  s.Step(40);
  for (auto& t : struck) EXPECT_FALSE(t);
  EXPECT_TRUE(s.hand().tilesCrushGroupsOfThree.empty());
  EXPECT_FALSE(s.special().isLightningShowing);
}

}  // namespace
}  // namespace tritile::testing
