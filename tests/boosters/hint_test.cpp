/*
 * Checks which tiles the hint booster sends to the bar, in what order, and whether it costs a
 * hint. Each table row fills the bar and the board of a MiniBoard, presses the button once and
 * reads the result from the hand's undo record, the save and the button. No frame is run after the
 * press, so what is checked is what the click does at once. A separate test covers the wait after
 * the last tile press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniBoard.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"

namespace tritile::testing {
namespace {

struct BoardTile {
  int layer;
  std::string tag;
  bool covered;
};

struct HintCase {
  const char* name;
  std::vector<std::string> bar;
  std::vector<BoardTile> board;
  // Indexes into `board`, in the order the hint sends them.
  std::vector<int> sent;
  // Whether the press uses up a hint. It is apart from `sent`, because a hint that finds nothing
  // to send is still paid, while a refused one is not.
  bool paid;
};

// The lookup of a picture lists the topmost tiles first (the reverse of the
// draw order), and the board walk goes layer by layer from the bottom.
const std::vector<HintCase> kCases = {
    {"PairTakesUncoveredBeforeCovered", {"star", "star", "moon"},
     {{2, "star", true}, {0, "star", false}, {1, "moon", false}}, {1}, true},
    {"PairTakesTopmostUncovered", {"star", "star"}, {{0, "star", false}, {1, "star", false}}, {1}, true},
    {"PairTakesCoveredWhenNoneIsFree", {"moon", "star", "star"}, {{0, "star", true}, {1, "moon", false}}, {0}, true},
    {"EveryPairTriedUncoveredBeforeAnyCovered", {"leaf", "leaf", "star", "star"},
     {{0, "star", false}, {1, "leaf", true}}, {0}, true},
    {"SinglesTwoUncoveredOfALaterPicture", {"star", "moon", "leaf"},
     {{0, "star", false}, {1, "star", true}, {0, "moon", false}, {0, "moon", false}}, {3, 2}, true},
    {"SinglesUncoveredThenCovered", {"star", "moon", "leaf"},
     {{0, "star", true}, {1, "star", true}, {0, "moon", true}, {1, "moon", false}}, {3, 2}, true},
    {"SinglesAnyTwoAsLastResort", {"star", "moon", "leaf"},
     {{0, "leaf", true}, {1, "leaf", true}, {0, "star", false}}, {1, 0}, true},
    {"EmptyBarFirstPictureWithThreeUncovered", {},
     {{0, "moon", false}, {0, "moon", false}, {0, "star", false}, {1, "star", false}, {1, "star", false},
      {2, "moon", true}},
     {2, 3, 4}, true},
    {"EmptyBarTwoUncoveredAndTheLatestCoveredBeforeThem", {},
     {{0, "moon", true}, {0, "moon", true}, {1, "moon", false}, {2, "moon", false}}, {2, 3, 1}, true},
    {"EmptyBarOneUncoveredAndTheFirstTwoCovered", {},
     {{0, "star", true}, {1, "star", false}, {1, "star", true}, {2, "star", true}}, {1, 0, 2}, true},
    {"NothingToSendIsStillPaid", {"star", "moon", "leaf"}, {{0, "sun", false}}, {}, true},
    {"SixSinglesInSevenSlotsDoNothing", {"a", "b", "c", "d", "e", "f"}, {{0, "a", false}}, {}, false},
};

class HintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintTest, SendsTheTilesOfTheRules) {
  const HintCase& c = GetParam();
  MiniBoard b;
  // With seven slots, six different tiles leave room for one more, but completing a single takes
  // two. That is the refused row at the end of the table.
  b.hand->availableSlotsCount = 7;
  // The bar is filled before the press, so its tiles stand at the front of the undo record, where
  // the check below cuts them off.
  for (const std::string& tag : c.bar) b.AddToBar(tag);
  std::vector<TileClick*> board;
  for (const BoardTile& t : c.board) board.push_back(&b.AddTile(t.layer, t.tag, t.covered));
  // Puts the last tile press far in the past, so the one-second wait doesn't block the click.
  b.hand->lastTileClickTime = 0;

  b.buttons->HintButtonClicked();

  std::vector<TileClick*> expected;
  for (int i : c.sent) expected.push_back(board[static_cast<std::size_t>(i)]);
  // Hinted tiles join the bar behind their own picture, so compare the
  // order in which they left the board, which the undo record keeps after
  // the tiles the bar started with.
  std::vector<TileClick*> record = b.hand->LastInsertTiles();
  // Stops the test here if the record is too short, since the iterator below would otherwise run
  // past the end. With three tiles in the bar and two sent, the record holds five, and the last
  // two are compared.
  ASSERT_GE(record.size(), c.bar.size());
  std::vector<TileClick*> leftInOrder(record.begin() + static_cast<std::ptrdiff_t>(c.bar.size()), record.end());
  EXPECT_EQ(leftInOrder, expected);
  for (TileClick* tile : expected) EXPECT_EQ(tile->gameObject().parent(), b.hand->tilesInSlotContainer.get());
  EXPECT_EQ(b.save.GetInt(keys::HintCount), c.paid ? 2 : 3);
  // A paid hint leaves the button switched off right after the click; a refused one leaves it
  // usable.
  EXPECT_EQ(b.buttons->hintObjs[0]->GetComponent<engine::Button>()->interactable(), !c.paid);
}

INSTANTIATE_TEST_SUITE_P(BarContents, HintTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Tries both sides of the limit: 0.9 s after a press the hint is refused, and at exactly 1.0 s it
// is accepted. The clock doesn't move in between, only the stored press time does. The refused
// click must change neither the tile nor the count, or the second half would start from a
// different board.
TEST(HintGate, WaitsASecondAfterTheLastTilePress) {
  MiniBoard b;
  b.AddToBar("star");
  b.AddToBar("star");
  TileClick& third = b.AddTile(0, "star");
  b.hand->lastTileClickTime = b.headless.clock.UtcTime() - 0.9;
  b.buttons->HintButtonClicked();
  EXPECT_EQ(third.currentState, TileState::origin);
  EXPECT_EQ(b.save.GetInt(keys::HintCount), 3);

  b.hand->lastTileClickTime = b.headless.clock.UtcTime() - 1.0;
  b.buttons->HintButtonClicked();
  // The tile is already on its way when the click returns, without a frame in between.
  EXPECT_EQ(third.currentState, TileState::lerping);
  EXPECT_EQ(b.save.GetInt(keys::HintCount), 2);
}

}  // namespace
}  // namespace tritile::testing
