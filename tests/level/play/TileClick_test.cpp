/*
 * Plays small hand-made levels frame by frame and checks when a tile may be picked, how it is
 * tinted and how it moves. One fixture loads a board where a low tile lies under two higher ones;
 * the other prepares a flat board and leaves the loading to its tests. Input comes in two ways: a
 * press travels through a frame of the scene, while a direct call of the tap or trigger handler
 * reaches one tile with no time passing. Results are read from the state of the tile, the bar and
 * the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxTrigger2D.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"
#include "level/TileFactory.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

engine::Color FaceColour(const TileClick& tile) {
  return tile.Face()->GetComponent<engine::Image>()->color();
}

// Every image of the face, its children and their children carries `colour`.
bool WhollyTinted(const TileClick& tile, engine::Color colour) {
  bool all = true;
  auto check = [&](engine::GameObject& o) {
    // Objects without an image are passed over, and colours are compared exactly, so a tint that
    // is merely close fails.
    if (auto* image = o.GetComponent<engine::Image>()) all = all && image->color() == colour;
  };
  engine::GameObject& face = *tile.Face();
  check(face);
  // The walk goes two levels below the face; an image nested deeper would go unchecked.
  for (int i = 0; i < face.childCount(); ++i) {
    check(*face.GetChild(i));
    for (int j = 0; j < face.GetChild(i)->childCount(); ++j) check(*face.GetChild(i)->GetChild(j));
  }
  return all;
}

// Asks the trigger system itself rather than the tile's flag, so a test can tell "they do not
// touch" from "they touch but nothing was greyed".
bool InContact(LevelScene& play, TileClick& a, TileClick& b) {
  auto& triggers = play.world.System<engine::TriggerSystem>(engine::FramePhase::Triggers);
  return triggers.InContact(*a.gameObject().GetComponent<engine::BoxTrigger2D>(),
                            *b.gameObject().GetComponent<engine::BoxTrigger2D>());
}

// Tile 1333 of layer 1 lies under the corners of 2133 and 2143 of layer 2.
class Covering : public ::testing::Test {
 protected:
  void SetUp() override {
    // A code reads layer, kind, column, row: 1333 is layer 1, kind 3, column 3, row 3, and 2143 is
    // layer 2, kind 1, column 4, row 3. The table has to be set before the load, which builds the
    // level from it.
    play.UseTables(HandMadeTables().Level(6, "1333,1303,1373,2133,2143,2100", 2));
    play.LoadAndWait(6);
    covered = play.TileAt(1333);
    left = play.TileAt(2133);
    right = play.TileAt(2143);
    // A failed assertion in SetUp keeps the test body from running, so the tests may use the three
    // pointers without checking them.
    ASSERT_TRUE(covered && left && right);
  }
  LevelScene play;
  TileClick* covered = nullptr;
  TileClick* left = nullptr;
  TileClick* right = nullptr;
};

TEST_F(Covering, ATileUnderTwoHigherTilesStaysGreyUntilBothHaveLeft) {
  ASSERT_TRUE(InContact(play, *covered, *left));
  ASSERT_TRUE(InContact(play, *covered, *right));
  EXPECT_TRUE(covered->isDisabled);
  EXPECT_TRUE(WhollyTinted(*covered, covered->disableColor));
  for (TileClick* top : {left, right}) {
    EXPECT_FALSE(top->isDisabled) << "the lower tile never greys the higher";
    EXPECT_TRUE(WhollyTinted(*top, top->enableColor));
  }

  play.Press(*covered);
  EXPECT_EQ(covered->currentState, TileState::origin) << "a covered tile cannot be picked";

  play.Press(*left);
  ASSERT_TRUE(play.Settle());
  EXPECT_TRUE(covered->isDisabled);
  EXPECT_TRUE(WhollyTinted(*covered, covered->disableColor)) << "still under one tile";

  play.Press(*right);
  ASSERT_TRUE(play.Settle());
  // Settle waits for the bar, not for the tint, so the brightening gets its own time before the
  // colours are compared.
  play.Seconds(TileClick::kFreeFadeSeconds);
  EXPECT_FALSE(covered->isDisabled);
  EXPECT_TRUE(WhollyTinted(*covered, covered->enableColor));
  play.Press(*covered);
  EXPECT_NE(covered->currentState, TileState::origin) << "now it can be picked";
}

// Markers given to a grey tile after it was built are grey like the rest of
// it, and brighten with it when it comes free.
TEST_F(Covering, MarkersGivenToACoveredTileLateAreGreyAndBrightenWithIt) {
  ASSERT_TRUE(covered->isDisabled);
  // The tile is already grey here, so the new parts cannot rely on a later change of state to tint
  // them; they have to take the grey when they are made.
  ASSERT_NE(TileFactory::EnsureBombPart(*covered), nullptr);
  ASSERT_NE(TileFactory::EnsureCoinPart(*covered), nullptr);
  covered->CoinMarker()->SetActive(true);
  covered->BombMarker()->SetActive(true);
  EXPECT_TRUE(WhollyTinted(*covered, covered->disableColor));

  play.Press(*left);
  // Six frames are 0.1 s, which lets the bar's guard after a pick run out; without them the press
  // on the second tile would be refused.
  play.Step(6);
  play.Press(*right);
  ASSERT_TRUE(play.StepUntil([&] { return !covered->isDisabled; }));
  ASSERT_TRUE(play.StepUntil([&] { return !covered->IsFading(); }, TileClick::kFreeFadeSeconds * 2));
  EXPECT_TRUE(WhollyTinted(*covered, covered->enableColor));
}

// A tile that comes free brightens from grey to white instead of snapping,
// and ends on white exactly; it may be picked from the first moment.
TEST_F(Covering, AFreedTileFadesFromGreyToExactlyWhite) {
  play.Press(*left);
  play.Step(6);
  play.Press(*right);
  ASSERT_TRUE(play.StepUntil([&] { return !covered->isDisabled; }));
  const float grey = covered->disableColor.r;
  const float white = covered->enableColor.r;
  EXPECT_TRUE(covered->IsFading());
  // Compared with the midpoint and not with grey itself, as the frame that frees the tile may
  // already have brightened it a little.
  EXPECT_LT(FaceColour(*covered).r, (grey + white) / 2) << "still nearly grey the moment it is freed";

  play.Seconds(TileClick::kFreeFadeSeconds / 2);
  const engine::Color halfway = FaceColour(*covered);
  EXPECT_GT(halfway.r, grey);
  EXPECT_LT(halfway.r, white);
  // The expected colour is read from the face, so this holds wherever the fade stands, as long as
  // the parts share one value.
  EXPECT_TRUE(WhollyTinted(*covered, halfway)) << "the face and its markers brighten together";

  ASSERT_TRUE(play.StepUntil([&] { return !covered->IsFading(); }, TileClick::kFreeFadeSeconds));
  EXPECT_TRUE(WhollyTinted(*covered, covered->enableColor));
}

// Covered again while it brightens, the tile is grey at once and stays so.
TEST_F(Covering, ATileCoveredAgainWhileFadingTurnsGreyAtOnce) {
  play.Press(*left);
  play.Step(6);
  play.Press(*right);
  ASSERT_TRUE(play.StepUntil([&] { return !covered->isDisabled; }));
  play.Step(2);
  // The handler is called by hand with the collider of a tile that has just been picked, so the
  // tile is covered again in mid-fade without anything having to move back.
  covered->OnTriggerEnter2D(*right->gameObject().GetComponent<engine::BoxTrigger2D>());
  EXPECT_FALSE(covered->IsFading());
  EXPECT_TRUE(WhollyTinted(*covered, covered->disableColor));
  // Waits a whole fade length, so a fade still running in the background would show by painting
  // over the grey.
  play.Seconds(TileClick::kFreeFadeSeconds);
  EXPECT_TRUE(WhollyTinted(*covered, covered->disableColor));
}

// The undo brings back the last pick, the right tile, while the left one stays in the bar; one
// cover is enough to grey the tile again.
TEST_F(Covering, AnUndoneTileCoversItsNeighbourAgain) {
  play.Press(*left);
  play.Step(6);
  play.Press(*right);
  ASSERT_TRUE(play.Settle());
  ASSERT_FALSE(covered->isDisabled);

  ASSERT_TRUE(play.hand().UndoLastTile());
  ASSERT_TRUE(play.StepUntil([&] { return right->currentState == TileState::origin; }));
  // One more frame after the landing, so the trigger phase runs with the tile back in its place.
  play.Step();
  EXPECT_TRUE(covered->isDisabled);
  EXPECT_EQ(FaceColour(*covered), covered->disableColor);
}

// Uses 1303, which lies clear of the higher tiles, and calls its trigger handler directly, once in
// flight and once in the bar. Both times the flag changes while the face keeps its colour.
TEST_F(Covering, ACoveredTileInTheBarOrOnItsWayIsMarkedButKeepsItsColour) {
  TileClick* low = play.TileAt(1303);
  ASSERT_TRUE(low);
  play.Press(*low);
  ASSERT_EQ(low->currentState, TileState::lerping);
  low->OnTriggerEnter2D(*left->gameObject().GetComponent<engine::BoxTrigger2D>());
  EXPECT_TRUE(low->isDisabled);
  EXPECT_EQ(FaceColour(*low), low->enableColor);

  ASSERT_TRUE(play.Settle());
  ASSERT_EQ(low->currentState, TileState::inSlot);
  low->OnTriggerEnter2D(*right->gameObject().GetComponent<engine::BoxTrigger2D>());
  EXPECT_TRUE(low->isDisabled);
  EXPECT_EQ(FaceColour(*low), low->enableColor);
}

// A covered tile cannot be picked, but the tap is answered: the face shakes
// and a dull knock sounds. Nothing else moves or changes, and the face ends
// exactly where it was.
TEST_F(Covering, ATapOnACoveredTileShakesItsFaceAndKnocksButChangesNothing) {
  ASSERT_TRUE(covered->isDisabled);
  std::vector<engine::Vec2> placesBefore;
  // These are the positions of the tile objects, not of their faces, so the shake of a face does
  // not count as a move.
  for (TileClick* tile : play.Tiles()) placesBefore.push_back(tile->gameObject().position());
  const engine::Vec2 faceRest = covered->Face()->localPosition();
  const std::size_t soundsBefore = play.services.effects.oneShots().size();

  // Its visible edge is pressed; its centre lies under the covering tiles.
  covered->Tap();
  // Held by reference, so the checks further down see sounds played after this point too.
  const auto& sounds = play.services.effects.oneShots();
  ASSERT_EQ(sounds.size(), soundsBefore + 1);
  EXPECT_EQ(sounds.back(), "Sfx/tile_covered");

  bool shook = false;
  // The condition returns false on purpose: the stepping then lasts the full second and the lambda
  // samples the face along the way, catching a shake that is over by the end.
  play.StepUntil([&] {
    shook = shook || covered->Face()->localPosition() != faceRest;
    return false;
  }, 1.0);
  EXPECT_TRUE(shook);
  EXPECT_EQ(covered->Face()->localPosition(), faceRest);
  EXPECT_EQ(covered->currentState, TileState::origin);
  EXPECT_TRUE(covered->isDisabled);
  EXPECT_EQ(FaceColour(*covered), covered->disableColor);
  EXPECT_EQ(play.game().gameState, GameState::loaded) << "a refused tap does not start play";
  EXPECT_EQ(play.hand().TileCountInBar(), 0);
  EXPECT_TRUE(play.hand().ableToClickTile);
  EXPECT_EQ(sounds.size(), soundsBefore + 1);
  std::vector<engine::Vec2> placesAfter;
  for (TileClick* tile : play.Tiles()) placesAfter.push_back(tile->gameObject().position());
  EXPECT_EQ(placesAfter, placesBefore);

  // A free tile is picked as before, with its own sound.
  play.Press(*left);
  EXPECT_NE(left->currentState, TileState::origin);
  EXPECT_EQ(sounds.back(), "Sfx/tile_on_click");
}

TEST(CoveringOnOneLayer, OverlappingTilesOfOneLayerNeverGreyEachOther) {
  LevelScene play;
  // 1333 and 1133 differ in kind alone, with the same layer, column and row. The contact is
  // asserted first, since without a real overlap the checks below would prove nothing.
  play.UseTables(HandMadeTables().Level(6, "1333,1133,1300,1370,1303,1373", 2));
  play.LoadAndWait(6);
  TileClick* a = play.TileAt(1333);
  TileClick* b = play.TileAt(1133);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(InContact(play, *a, *b)) << "the two do overlap";
  for (TileClick* tile : play.Tiles()) {
    EXPECT_FALSE(tile->isDisabled);
    EXPECT_TRUE(tile->overlapCorners.empty());
    EXPECT_EQ(FaceColour(*tile), tile->enableColor);
  }
}

// A board of 24 free tiles, eight pictures of three.
class Taps : public ::testing::Test {
 protected:
  // Sets the table but does not load, because one test needs to act while the layers are still
  // flying in.
  void SetUp() override { play.UseTables(HandMadeTables().Level(6, GridLayout(24), 8)); }
  LevelScene play;
};

TEST_F(Taps, TapsDuringTheFlyInAreIgnoredAndTheFirstTapAfterItStartsPlay) {
  play.Load(6);
  play.Seconds(0.4);
  ASSERT_EQ(play.game().gameState, GameState::loading);
  TileClick& early = *play.Tiles().front();
  // Checking the receiver shows that the press did reach the tile, so the unchanged state means a
  // refusal and not a miss.
  ASSERT_EQ(play.Press(early).receiver, &early.gameObject());
  EXPECT_EQ(early.currentState, TileState::origin);
  EXPECT_EQ(play.hand().TileCountInBar(), 0);

  ASSERT_TRUE(play.UntilLoaded());
  EXPECT_EQ(play.game().gameState, GameState::loaded);
  play.Step(10);
  EXPECT_EQ(play.game().gameState, GameState::loaded) << "waits for the first move";
  play.Press(early);
  EXPECT_EQ(play.game().gameState, GameState::playing);
  EXPECT_NE(early.currentState, TileState::origin);
}

TEST_F(Taps, OnlyTheFirstOfTwoQuickTapsIsTaken) {
  play.LoadAndWait(6);
  TileClick& first = *play.Tiles()[0];
  TileClick& second = *play.Tiles()[1];
  play.Press(first);
  play.Step(2);
  play.Press(second);  // 0.05 s after the first
  EXPECT_NE(first.currentState, TileState::origin);
  EXPECT_EQ(second.currentState, TileState::origin);
  // Five frames and the one that delivers the press make six more, nine since the first tap: 9 /
  // 60 = 0.15 s, past the 0.1 s guard.
  play.Step(5);
  play.Press(second);  // 0.15 s after
  EXPECT_NE(second.currentState, TileState::origin);
}

TEST_F(Taps, ATapOnAFullBarIsIgnoredUntilTheExtraSlotOpens) {
  play.LoadAndWait(6);
  std::vector<std::string> tags;
  for (const auto& [tag, count] : play.TagCounts()) tags.push_back(tag);
  // Seven different pictures fill the seven slots without a group of three, so nothing is crushed;
  // tags[7] is left for the eighth tap.
  for (int i = 0; i < 7; ++i) play.PickTag(tags[static_cast<std::size_t>(i)]);
  ASSERT_EQ(play.hand().TileCountInBar(), 7);
  ASSERT_EQ(play.game().gameState, GameState::playing) << "the last tile is still on its way";
  ASSERT_TRUE(play.hand().ableToClickTile);

  TileClick& eighth = *play.FreeTiles(tags[7]).front();
  // Tapped directly, so no frame runs and the seventh tile stays on its way. With the game playing
  // and the tap guard open, the full bar is what refuses.
  eighth.Tap();
  EXPECT_EQ(eighth.currentState, TileState::origin);
  // With seven tiles in the bar, an eighth slot is enough for the same tap to be taken, still in
  // the same frame.
  play.hand().availableSlotsCount = 8;
  eighth.Tap();
  EXPECT_EQ(eighth.currentState, TileState::clicked);
}

// Each guard is raised, tapped against and lowered before the next, so one condition at a time
// does the refusing. The closing tap shows that nothing else was holding the tile back.
TEST_F(Taps, EachGuardOnItsOwnRefusesATap) {
  play.LoadAndWait(6);
  struct Guard {
    const char* what;
    std::function<void(TileClick&)> on, off;
  };
  GameManager& game = play.game();
  Hand& hand = play.hand();
  const Guard guards[] = {
      {"loading", [&](TileClick&) { game.gameState = GameState::loading; },
       [&](TileClick&) { game.gameState = GameState::playing; }},
      {"lightning strike", [&](TileClick&) { game.gameState = GameState::lockClick; },
       [&](TileClick&) { game.gameState = GameState::playing; }},
      {"covered", [](TileClick& t) { t.isDisabled = true; }, [](TileClick& t) { t.isDisabled = false; }},
      {"fan bomb target", [](TileClick& t) { t.isTargeted = true; }, [](TileClick& t) { t.isTargeted = false; }},
      {"just tapped", [&](TileClick&) { hand.ableToClickTile = false; },
       [&](TileClick&) { hand.ableToClickTile = true; }},
  };
  TileClick& tile = *play.Tiles().front();
  for (const Guard& guard : guards) {
    guard.on(tile);
    tile.Tap();
    EXPECT_EQ(tile.currentState, TileState::origin) << guard.what;
    guard.off(tile);
  }
  tile.Tap();
  EXPECT_EQ(tile.currentState, TileState::clicked) << "with no guard up the tap is taken";
}

TEST_F(Taps, ATileFliesToTheBarAtAFixedSpeedAndSlowsDownOnItsWayBack) {
  play.LoadAndWait(6);
  TileClick& tile = *play.Tiles().front();
  play.Press(tile);
  ASSERT_EQ(tile.currentState, TileState::lerping);
  std::vector<float> steps;
  while (tile.currentState == TileState::lerping) {
    engine::Vec2 before = tile.gameObject().localPosition();
    play.Step();
    steps.push_back(engine::Vec2::Distance(before, tile.gameObject().localPosition()));
  }
  ASSERT_GE(steps.size(), 4u);
  // The last step is left out because it covers just the distance that remains; the others are
  // 3000 / 60 = 50 units each.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    EXPECT_NEAR(steps[i], 3000.0f / 60, 0.05f) << "frame " << i;
  }

  ASSERT_TRUE(play.hand().UndoLastTile());
  std::vector<float> back;
  for (int i = 0; i < 4; ++i) {
    engine::Vec2 before = tile.gameObject().localPosition();
    play.Step();
    back.push_back(engine::Vec2::Distance(before, tile.gameObject().localPosition()));
  }
  for (std::size_t i = 0; i + 1 < back.size(); ++i) {
    // Moving a sixth of what is left shrinks each step by 5/6: with 600 units to go the steps are
    // 100, then 500 / 6 = 83.3.
    EXPECT_NEAR(back[i + 1] / back[i], 5.0f / 6, 0.01f) << "a sixth of the way left each frame";
  }
  ASSERT_TRUE(play.StepUntil([&] { return tile.currentState == TileState::origin; }));
}

}  // namespace
}  // namespace tritile::testing
