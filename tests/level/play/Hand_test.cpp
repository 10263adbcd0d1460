/*
 * Plays tiles into the slot bar and follows them through flight, arrival, crush and undo. A tile
 * joins the bar's order as soon as it is tapped but counts towards a group or a loss only once it
 * has arrived, so many tests check both right after a pick and again when all has settled. The
 * order, the targets and the positions of tiles are compared with the slots, and crushed tiles are
 * followed into a separate container. One test at the end checks the fan bomb's choice of picture
 * without any scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/SaveKeys.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "levelend/GameEndAnim.h"
#include "level/TileClick.h"
#include "level/TileFactory.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

// Boards of free tiles only, every picture three times.
class SlotBar : public ::testing::Test {
 protected:
  // Call this once per test: the tags are appended, not replaced. The final check makes sure that
  // the table gave as many different pictures as asked for, since the tests take distinct indices
  // to be distinct pictures.
  void Start(int tiles, int pictures) {
    play.UseTables(HandMadeTables().Level(6, GridLayout(tiles), pictures));
    play.LoadAndWait(6);
    for (const auto& [tag, count] : play.TagCounts()) tags.push_back(tag);
    ASSERT_EQ(static_cast<int>(tags.size()), pictures);
  }
  const std::string& Tag(int k) const { return tags.at(static_cast<std::size_t>(k)); }
  // Slots count from 0, so the seventh slot is index 6 and the extra one is index 7.
  engine::Vec2 SlotPosition(int i) const {
    return play.hand().tileSlots.at(static_cast<std::size_t>(i))->localPosition();
  }

  LevelScene play;
  std::vector<std::string> tags;
};

TEST_F(SlotBar, ATileLinesUpBehindTheLastTileOfItsPicture) {
  Start(24, 8);
  const std::string a = Tag(0), b = Tag(1), c = Tag(2);
  play.PickTag(a);
  play.PickTag(b);
  ASSERT_TRUE(play.Settle());
  // The pointer is taken while B is at index 1. It keeps following the same tile after an
  // insertion has shifted the indices.
  TileClick* tileB = play.hand().TilesInBar()[1];

  play.PickTag(a);
  EXPECT_EQ(play.BarTags(), (std::vector<std::string>{a, a, b}));
  // The target changes with the insertion, while the tile itself still has to travel; its real
  // position is checked only after settling.
  EXPECT_EQ(tileB->targetPosition, SlotPosition(2)) << "B moves one slot on";
  play.PickTag(c);
  EXPECT_EQ(play.BarTags(), (std::vector<std::string>{a, a, b, c})) << "a new picture goes last";
  ASSERT_TRUE(play.Settle());
  EXPECT_EQ(tileB->gameObject().localPosition(), SlotPosition(2));
}

TEST_F(SlotBar, AGroupIsCrushedOnArrivalAndTheTilesBehindCloseTheGapAfterTheCrush) {
  Start(24, 8);
  const std::string a = Tag(0), b = Tag(1);
  play.PickTag(a);
  play.PickTag(a);
  play.PickTag(b);
  ASSERT_TRUE(play.Settle());
  TileClick* tileB = play.hand().TilesInBar()[2];

  play.PickTag(a);
  EXPECT_EQ(play.BarTags(), (std::vector<std::string>{a, a, a, b}));
  ASSERT_TRUE(play.StepUntil([&] { return play.hand().TileCountInBar() == 1; }))
      << "the group leaves the bar when the third has arrived";
  engine::GameObject& crushing = *play.hand().tilesToDestoryContainer;
  // The group has left the bar's count, but its three objects live on here until the crush
  // animation ends.
  ASSERT_EQ(crushing.childCount(), 3);
  // The loop runs as long as all three are present. Had one ended before the others, it would stop
  // at 2 and the check for 0 below would fail.
  while (crushing.childCount() == 3) {
    EXPECT_EQ(tileB->gameObject().localPosition(), SlotPosition(3)) << "B waits for the crush";
    EXPECT_EQ(tileB->currentState, TileState::inSlot);
    play.Step();
  }
  EXPECT_EQ(crushing.childCount(), 0) << "the three end together";
  EXPECT_EQ(tileB->targetPosition, SlotPosition(0)) << "and B sets off at once";
  ASSERT_TRUE(play.Settle());
  EXPECT_EQ(tileB->gameObject().localPosition(), SlotPosition(0));
  EXPECT_EQ(play.Tiles().size(), 21u);
  EXPECT_EQ(play.game().gameState, GameState::playing);
}

// Sparks fly from each crushed tile and the bar bounces; both are gone a
// second later, the bar at its own size exactly.
TEST_F(SlotBar, ACrushSpraysSparksFromEachTileAndBouncesTheBarBackToItsSize) {
  Start(24, 8);
  engine::GameObject& bar = play.hand().gameObject();
  engine::GameObject& back = *play.hand().barBack;
  // Looks the bursts up afresh at each call, because the objects found the first time may be
  // destroyed by the second.
  auto sparks = [&] {
    std::vector<engine::GameObject*> found;
    for (int i = 0; i < bar.childCount(); ++i) {
      if (bar.GetChild(i)->name() == "CrushSparks") found.push_back(bar.GetChild(i));
    }
    return found;
  };
  for (int k = 0; k < 3; ++k) play.PickTag(Tag(0));
  ASSERT_TRUE(play.StepUntil([&] { return play.hand().TileCountInBar() == 0; }));

  const auto burst = sparks();
  ASSERT_EQ(burst.size(), 3u);
  engine::GameObject& crushing = *play.hand().tilesToDestoryContainer;
  for (engine::GameObject* spark : burst) {
    const auto* effect = spark->GetComponent<engine::ParticleEffect>();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->isPlaying());
    bool onATile = false;
    for (int i = 0; i < crushing.childCount(); ++i) {
      // Exact equality works because the bursts are compared in the very step in which the group
      // left the bar, before either side has moved.
      onATile = onATile || crushing.GetChild(i)->position() == spark->position();
    }
    EXPECT_TRUE(onATile) << "each burst starts where a crushed tile lies";
  }
  float widest = 1.0f;
  // The condition is never met on purpose: it samples the scale in every step for a full second,
  // and the result of the wait is of no interest.
  play.StepUntil([&] {
    widest = std::max(widest, back.localScale().x);
    return false;
  }, 1.0);
  EXPECT_GT(widest, 1.0f) << "the bar swelled";
  EXPECT_TRUE(sparks().empty()) << "the bursts are gone";
  EXPECT_EQ(back.localScale(), (engine::Vec2{1.0f, 1.0f}));
}

TEST_F(SlotBar, AFullBarLosesOnlyWhenEveryTileHasArrived) {
  Start(24, 8);
  // Seven different pictures fill the seven slots without a group, so nothing but the arrivals can
  // decide the moment of the loss.
  for (int k = 0; k < 7; ++k) play.PickTag(Tag(k));
  bool sawSixArrivedOneFlying = false;
  while (play.game().gameState == GameState::playing) {
    auto bar = play.hand().TilesInBar();
    int arrived = static_cast<int>(std::count_if(bar.begin(), bar.end(), [](TileClick* t) {
      return t->currentState == TileState::inSlot;
    }));
    if (arrived == 6) sawSixArrivedOneFlying = true;
    // The state is read before the arrivals, so seven arrived tiles in a level still playing fail
    // at once. The loss must fall in the same step as the last arrival, not one later.
    ASSERT_LT(arrived, 7) << "all seven have arrived but the level goes on";
    play.Step();
  }
  EXPECT_TRUE(sawSixArrivedOneFlying);
  EXPECT_EQ(play.game().gameState, GameState::fail);
  EXPECT_TRUE(play.world.Find("Canvas/LosePanel")->activeSelf());
  EXPECT_EQ(play.save().GetInt(keys::CurrentLevelLostTimes), 1);
  EXPECT_EQ(play.save().GetInt(keys::PreviousLevel), 6);
}

TEST_F(SlotBar, WithTheExtraSlotTheLossNeedsEightTiles) {
  Start(24, 8);
  // The slot count is set directly, without going through the offer. Seven arrived tiles must then
  // leave the level running, and the eighth ends it.
  play.hand().availableSlotsCount = 8;
  for (int k = 0; k < 7; ++k) play.PickTag(Tag(k));
  ASSERT_TRUE(play.Settle());
  EXPECT_EQ(play.game().gameState, GameState::playing);
  play.PickTag(Tag(7));
  ASSERT_TRUE(play.Settle());
  EXPECT_EQ(play.hand().TilesInBar()[7]->gameObject().localPosition(), SlotPosition(7));
  EXPECT_EQ(play.game().gameState, GameState::fail);
}

TEST_F(SlotBar, GroupsInQuickSuccessionCountUpTheComboToTenAndTheDisplayEndResetsIt) {
  Start(36, 12);
  std::vector<int> combos;
  int lastCrushed = 0;
  // Notes the combo whenever the number of tiles drops. It has to run after every pick and every
  // step, or two crushes in between would be written down as one.
  auto watch = [&] {
    int crushed = 36 - static_cast<int>(play.Tiles().size());
    if (crushed != lastCrushed) combos.push_back(play.hand().comboIndex);
    lastCrushed = crushed;
  };
  for (int k = 0; k < 12; ++k) {
    for (int copy = 0; copy < 3; ++copy) {
      play.PickTag(Tag(k));
      watch();
      // Waiting at five tiles keeps the bar from filling up. It cannot wait forever: pictures are
      // picked three at a time, so five tiles include a complete group, such as aaa with bb.
      while (play.hand().TileCountInBar() >= 5) {
        play.Step();
        watch();
      }
    }
  }
  play.StepUntil([&] {
    watch();
    return combos.size() == 12;
  });
  // Twelve groups are crushed but the combo stops at ten, so the last three entries are all 10.
  EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
  EXPECT_EQ(play.hand().comboAnim->currentStateName(), "Max");
  const auto& sounds = play.services.effects.oneShots();
  for (int n = 2; n <= 10; ++n) {
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Sfx/Combo/combo" + std::to_string(n)),
              sounds.end())
        << n;
  }
  EXPECT_TRUE(play.StepUntil([&] { return play.hand().comboIndex == 0; }, 2));
  EXPECT_EQ(play.game().gameState, GameState::success);
}

TEST_F(SlotBar, ThreeCoinTilesInSlotsFourToSixSendTheirCoinsFromThere) {
  Start(24, 8);
  for (TileClick* tile : play.Tiles()) {
    if (tile->gameObject().tag() == Tag(0)) TileFactory::EnsureCoinPart(*tile)->SetActive(true);
  }
  std::vector<std::vector<int>> sent;
  play.hand().onCoinsCollected = [&](const std::vector<int>& slots) { sent.push_back(slots); };
  // Four single tiles take slots 0 to 3, so the three coin tiles line up in 4, 5 and 6. The
  // expected list has one entry: the coins are reported once for the group, not tile by tile.
  for (int k = 1; k <= 4; ++k) play.PickTag(Tag(k));
  for (int copy = 0; copy < 3; ++copy) play.PickTag(Tag(0));
  ASSERT_TRUE(play.Settle());
  EXPECT_EQ(sent, (std::vector<std::vector<int>>{{4, 5, 6}}));
  EXPECT_TRUE(play.hand().slotIndexForCoins.empty());
  EXPECT_EQ(play.hand().TileCountInBar(), 4);
  EXPECT_EQ(play.game().gameState, GameState::playing);
}

TEST_F(SlotBar, UndoOfThreeWantsMoreThanTwoTilesInTheBar) {
  Start(24, 8);
  EXPECT_FALSE(play.hand().UndoLastTile()) << "nothing to undo";
  play.PickTag(Tag(0));
  play.PickTag(Tag(1));
  ASSERT_TRUE(play.Settle());
  // With two tiles in the bar the call must change nothing, neither the bar nor the undo record. A
  // third tile makes the same call empty both.
  play.hand().UndoLastThreeTiles();
  play.Step();
  EXPECT_EQ(play.hand().TileCountInBar(), 2);
  EXPECT_EQ(play.hand().LastInsertTiles().size(), 2u);

  play.PickTag(Tag(2));
  ASSERT_TRUE(play.Settle());
  play.hand().UndoLastThreeTiles();
  EXPECT_EQ(play.hand().TileCountInBar(), 0);
  EXPECT_TRUE(play.hand().LastInsertTiles().empty());
  ASSERT_TRUE(play.StepUntil([&] { return play.FreeTiles().size() == 24; }));
}

TEST_F(SlotBar, UndoPutsTheTileBackInItsLayerAtItsPlaceAmongItsSiblings) {
  Start(24, 8);
  engine::GameObject& layer = *play.world.Find("Canvas/Board/Layer1");
  std::vector<engine::GameObject*> order;
  for (int i = 0; i < layer.childCount(); ++i) order.push_back(layer.GetChild(i));
  TileClick& tile = *layer.GetChild(9)->GetComponent<TileClick>();
  const engine::Vec2 home = tile.gameObject().localPosition();

  play.Press(tile);
  play.Step(6);
  // A second tile of another picture is taken too, so the undo has to put back two tiles, the last
  // one first, and the order must come out right with both missing.
  play.PickTag(tile.gameObject().tag() == Tag(0) ? Tag(1) : Tag(0));
  ASSERT_TRUE(play.Settle());
  ASSERT_TRUE(play.hand().UndoLastTile());
  ASSERT_TRUE(play.hand().UndoLastTile());
  // Parent and sibling index are checked before the flight home has ended, so they must be
  // restored when the undo starts, not on landing.
  EXPECT_EQ(tile.gameObject().parent(), &layer);
  EXPECT_EQ(tile.gameObject().GetSiblingIndex(), 9);
  ASSERT_TRUE(play.StepUntil([&] { return tile.currentState == TileState::origin; }));
  EXPECT_EQ(tile.gameObject().localPosition(), home);
  ASSERT_EQ(layer.childCount(), static_cast<int>(order.size()));
  // The full comparison also covers the second tile, whose place is not checked on its own.
  for (int i = 0; i < layer.childCount(); ++i) EXPECT_EQ(layer.GetChild(i), order[static_cast<std::size_t>(i)]);
}

TEST_F(SlotBar, UndoNeverSendsBackATileWhoseCrushHasBegun) {
  Start(24, 8);
  const std::string a = Tag(0), b = Tag(1);
  play.PickTag(b);
  for (int copy = 0; copy < 3; ++copy) play.PickTag(a);
  ASSERT_TRUE(play.StepUntil([&] { return play.hand().tilesToDestoryContainer->childCount() == 3; }));
  // The last tile inserted was an a, but all three left the undo record when their crush began, so
  // the undo falls through to b.
  ASSERT_TRUE(play.hand().UndoLastTile());
  EXPECT_EQ(play.hand().TileCountInBar(), 0) << "b went back";
  for (int i = 0; i < 3; ++i) {
    // A tile sent back would have changed its move type; toSlot shows that the crushing tiles were
    // left alone.
    EXPECT_EQ(play.hand().tilesToDestoryContainer->GetChild(i)->GetComponent<TileClick>()->moveType,
              MoveType::toSlot);
  }
  ASSERT_TRUE(play.Settle());
  EXPECT_EQ(play.Tiles().size(), 21u);
  EXPECT_TRUE(play.StepUntil([&] { return play.FreeTiles(b).size() == 3; }));
}

TEST(SlotBarTagChoice, TheFanBombAimsAtThreeThenTwoThenOneInTheOrderSeen) {
  using Counts = std::vector<std::pair<std::string, int>>;
  // Three means three or more: c with 4 comes before d with 3 and is taken. In the next case b and
  // c tie at 2 and the earlier one wins; a count of 0 is passed over.
  EXPECT_EQ(Hand::GetEnabledTilesTag(Counts{{"a", 1}, {"b", 2}, {"c", 4}, {"d", 3}}), "c");
  EXPECT_EQ(Hand::GetEnabledTilesTag(Counts{{"a", 1}, {"b", 2}, {"c", 2}}), "b");
  EXPECT_EQ(Hand::GetEnabledTilesTag(Counts{{"a", 0}, {"b", 1}}), "b");
  EXPECT_EQ(Hand::GetEnabledTilesTag(Counts{{"a", 0}}), "");
  EXPECT_EQ(Hand::GetEnabledTilesTag(Counts{}), "");
}

}  // namespace
}  // namespace tritile::testing
