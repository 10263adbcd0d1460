/*
 * Checks how fan bombs choose their targets and what their propellers do in flight. The
 * table-driven part lays out bare tiles on a MiniBoard and compares the chosen list, order
 * included. The flight tests play level 11 in the real scene, first through a whole crushed group,
 * then with a single propeller whose target is set by hand. They hold tiles and propellers by
 * Handle wherever frames pass, because a crushed object is destroyed and its Handle then turns
 * empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoosterScene.h"
#include "MiniBoard.h"
#include "boosters/FlyingFanBomb.h"
#include "level/TileTags.h"

namespace tritile::testing {
namespace {

struct Candidate {
  std::string tag;
  bool covered = false;
  bool targeted = false;
  bool moving = false;
};

struct TargetCase {
  const char* name;
  std::vector<Candidate> tiles;  // in the order of the level's tiles
  std::vector<int> targets;      // indexes into `tiles`, in list order
};

// Must stay above the table: objects of one file are initialised in order, and the table copies
// this string.
const std::string kLightning = kLightningTileTag;

// In these rows the uncovered tiles come first, last in the list leading, and the covered ones
// follow in list order. In the second row X has one uncovered tile and Z has two, so Z wins: 5 and
// 4 are uncovered, then comes the covered 3. The first row shows that a fourth tile is listed as
// well, and the fifth that four X with one targeted and one moving leave too few.
const std::vector<TargetCase> kTargetCases = {
    {"FirstPictureWithThreeUncoveredInListOrder",
     {{"Y"}, {"X"}, {"Y"}, {"X"}, {"Y"}, {"X"}, {"Y"}}, {6, 4, 2, 0}},
    {"ExactlyTwoUncoveredBeatsOne",
     {{"X"}, {"X", true}, {"X", true}, {"Z", true}, {"Z"}, {"Z"}}, {5, 4, 3}},
    {"NothingUncoveredTakesTheFirstPictureOfThree",
     {{"X", true}, {"Y", true}, {"X", true}, {"Y", true}, {"X", true}, {"Y", true}}, {0, 2, 4}},
    {"LightningTilesAreNeverTargets",
     {{kLightning}, {kLightning}, {kLightning}, {"X", true}, {"X"}, {"X", true}}, {4, 3, 5}},
    {"TargetedAndMovingTilesDoNotCount",
     {{"X"}, {"X", false, true}, {"X"}, {"X", false, false, true}}, {}},
    {"APictureWithFewerThanThreeIsLeftOut", {{"X"}, {"X"}, {"Y", true}, {"Y", true}, {"Y", true}}, {2, 3, 4}},
};

class FanBombTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(FanBombTargets, ChoosesOnePictureUncoveredFirst) {
  const TargetCase& c = GetParam();
  MiniBoard b;
  std::vector<TileClick*> tiles;
  for (const Candidate& candidate : c.tiles) {
    TileClick& tile = b.AddTile(0, candidate.tag, candidate.covered);
    tile.isTargeted = candidate.targeted;
    if (candidate.moving) tile.currentState = TileState::lerping;
    tiles.push_back(&tile);
  }
  b.special->SearchTargetTiles();

  std::vector<TileClick*> expected;
  for (int i : c.targets) expected.push_back(tiles[static_cast<std::size_t>(i)]);
  std::vector<TileClick*> found;
  for (const auto& t : b.special->targetTiles) found.push_back(t.get());
  EXPECT_EQ(found, expected);
  // Three targets are needed, one for each propeller of a group; a shorter list must not be
  // reported as ready.
  EXPECT_EQ(b.special->isTargetTilesReady, expected.size() > 2);
}

INSTANTIATE_TEST_SUITE_P(Boards, FanBombTargets, ::testing::ValuesIn(kTargetCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Leaves out propellers already marked for destruction, which can still be found by name, so the
// count covers those in play.
std::vector<FlyingFanBomb*> Propellers(const engine::World& world) {
  std::vector<FlyingFanBomb*> found;
  for (engine::GameObject* o : world.FindAll("FanBomb")) {
    if (auto* p = o->GetComponent<FlyingFanBomb>(); p && !o->isDestroying()) found.push_back(p);
  }
  return found;
}

// Level 11 is the first with fan bombs: three of them.
TEST(FanBombFlight, ACrushedGroupSendsThreePropellersAtOnePicture) {
  BoosterScene s;
  s.LoadAndWait(11);
  s.game().SetGameStateToPlaying();
  std::vector<TileClick*> fans = s.Tiles(kFanBombTileTag);
  ASSERT_EQ(fans.size(), 3u);
  const std::size_t before = s.Tiles().size();
  for (TileClick* fan : fans) fan->SendTileToSlot();

  ASSERT_TRUE(s.StepUntil([&] { return Propellers(s.world).size() == 3; }, 5));
  std::vector<engine::Handle<TileClick>> targets;
  for (FlyingFanBomb* p : Propellers(s.world)) targets.push_back(p->target());
  ASSERT_EQ(targets.size(), 3u);
  for (auto& t : targets) {
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isTargeted);
    EXPECT_EQ(t->gameObject().tag(), targets[0]->gameObject().tag());
  }

  // Six tiles go: the three fan bombs and the three targets. `before` was taken while the fan
  // bombs were still on the board.
  ASSERT_TRUE(s.StepUntil([&] { return Propellers(s.world).empty() && s.Tiles().size() == before - 6; }, 5));
  s.Step(30);
  for (auto& t : targets) EXPECT_FALSE(t);
  EXPECT_TRUE(s.hand().tilesCrushGroupsOfThree.empty());
  EXPECT_EQ(s.game().gameState, GameState::playing);
}

TEST(FanBombFlight, APropellerThatCrushesAFanBombTileLaunchesAnother) {
  BoosterScene s;
  s.LoadAndWait(11);
  s.game().SetGameStateToPlaying();
  std::vector<TileClick*> fans = s.Tiles(kFanBombTileTag);
  ASSERT_EQ(fans.size(), 3u);
  engine::Handle<TileClick> struck(fans[2]);
  // Filling the list and the flag by hand skips the search, so the propeller flies at the chosen
  // fan bomb tile and not at a picture the search would pick.
  s.special().targetTiles = {struck};
  s.special().isTargetTilesReady = true;
  s.special().SendPropeller(fans[0]->gameObject());
  ASSERT_EQ(Propellers(s.world).size(), 1u);
  engine::Handle<FlyingFanBomb> first(Propellers(s.world)[0]);

  ASSERT_TRUE(s.StepUntil([&] { return !struck; }, 5));
  s.Step();
  std::vector<FlyingFanBomb*> next = Propellers(s.world);
  // The first propeller may or may not be gone by now. Taking it out if present leaves the one
  // launched by the struck tile.
  next.erase(std::remove(next.begin(), next.end(), first.get()), next.end());
  ASSERT_EQ(next.size(), 1u);
  ASSERT_TRUE(next[0]->target());
  EXPECT_TRUE(next[0]->target()->isTargeted);
}

}  // namespace
}  // namespace tritile::testing
