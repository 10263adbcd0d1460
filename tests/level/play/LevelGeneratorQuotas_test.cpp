/*
 * Checks how many coins, tile bombs, fan bombs, question tiles and lightning tiles a main level
 * gets. Check builds the level of a row and compares the expected numbers twice, with the
 * generator's counters and with the tiles on the board. One percentage serves the coins, the bomb
 * chance and the question draw alike, so a changed draw can move several numbers of a row.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "foundation/SaveKeys.h"
#include "level/GameManager.h"
#include "level/LevelGenerator.h"
#include "level/TileClick.h"
#include "level/TileTags.h"
#include "support/LevelScene.h"
#include "level/play/PinnedRandom.h"

namespace tritile::testing {
namespace {

// The rows and DrawnQuotas fill this by position, so the order of the fields matters: coins,
// bombs, fan bombs, question, lightning.
struct Built {
  int coins = 0, bombs = 0, fans = 0, questions = 0, lightning = 0;
  bool operator==(const Built&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Built& b) {
  return out << "coins " << b.coins << ", bombs " << b.bombs << ", fan bombs " << b.fans
             << ", question " << b.questions << ", lightning " << b.lightning;
}

// What the built board holds, counted on the tiles themselves.
Built CountOnTheBoard(const LevelScene& play) {
  Built b;
  for (TileClick* tile : play.Tiles()) {
    const std::string& tag = tile->gameObject().tag();
    // Fan bombs and lightning are tiles with a tag of their own; the other three are markers on
    // ordinary tiles. A true answer adds 1, a false one 0.
    b.fans += tag == kFanBombTileTag;
    b.lightning += tag == kLightningTileTag;
    b.coins += tile->HasCoin();
    b.bombs += tile->CheckTileHasBomb();
    b.questions += tile->IsQuestionTile();
  }
  return b;
}

Built DrawnQuotas(const LevelGenerator& g) {
  return {g.levelCoinCount, g.levelBombCount, g.levelPropellerCount, g.levelQuestionCount,
          g.levelLightningCount};
}

struct QuotaCase {
  const char* what;
  int level;
  // Equal to the level means a first visit, higher means a replay.
  int highestLevel;
  int tiles;
  int draw;  // where every draw in [0, 100) lands
  int highestLevelWithBomb;
  Built expected;
  int highestLevelWithBombAfter;
};

// Builds each case in one world, level table and draws as the case says.
void Check(std::initializer_list<QuotaCase> cases) {
  LevelScene play;
  for (const QuotaCase& c : cases) {
    SCOPED_TRACE(c.what);
    play.UseTables(HandMadeTables().Level(c.level, GridLayout(c.tiles), 3));
    PinnedRandom pinned = PinnedRandom::Percent(c.draw);
    play.world.services().random = &pinned;
    play.save().SetInt(keys::HighestLevel, c.highestLevel);
    play.save().SetInt(keys::HighestLevelWithBomb, c.highestLevelWithBomb);
    play.Load(c.level);

    ASSERT_EQ(play.generator().buildError, "");
    EXPECT_EQ(DrawnQuotas(play.generator()), c.expected);
    EXPECT_EQ(CountOnTheBoard(play), c.expected);
    EXPECT_EQ(play.generator().levelGoldBrickCount, 0) << "no main level has gold bricks";
    EXPECT_EQ(static_cast<int>(play.Tiles().size()), c.tiles);
    EXPECT_EQ(play.save().GetInt(keys::HighestLevelWithBomb), c.highestLevelWithBombAfter);
    // pinned ends with this turn of the loop while the world lives on, so the pointer is set back
    // first.
    play.world.services().random = &play.services.random;
  }
}

// Coins are drawn in [0, m): a draw at 99 % gives m - 1.
TEST(LevelGeneratorQuotas, Coins) {
  // Tile counts go in threes, so 48 and 51, 69 and 72, 99 and 102 are neighbours on the two sides
  // of a limit. At 48 tiles m is 3, and 99 % of it, 2.97, gives 2. On a replay levels 5 and 11
  // give no coins, level 12 still does.
  Check({
      QuotaCase{"48 tiles: up to 2", 12, 12, 48, 99, 0, {2, 0, 0, 0, 0}, 0},
      QuotaCase{"51 tiles: up to 3", 12, 12, 51, 99, 0, {3, 0, 0, 0, 0}, 0},
      QuotaCase{"69 tiles: up to 3", 12, 12, 69, 99, 0, {3, 0, 0, 0, 0}, 0},
      QuotaCase{"72 tiles: up to 4", 12, 12, 72, 99, 0, {4, 0, 0, 0, 0}, 0},
      QuotaCase{"99 tiles: up to 4", 12, 12, 99, 99, 0, {4, 0, 0, 0, 0}, 0},
      QuotaCase{"102 tiles: up to 5", 12, 12, 102, 99, 0, {5, 0, 0, 0, 0}, 0},
      QuotaCase{"low draw: none", 12, 12, 102, 0, 0, {0, 0, 0, 0, 0}, 0},
      QuotaCase{"replay above 11 keeps coins", 12, 40, 48, 99, 0, {2, 0, 0, 0, 0}, 0},
      QuotaCase{"first visit of 11", 11, 11, 48, 99, 0, {2, 1, 3, 0, 0}, 0},
      QuotaCase{"replay of 11: none", 11, 12, 48, 99, 0, {0, 1, 3, 0, 0}, 0},
      QuotaCase{"replay of 5: no coins, still its bomb", 5, 9, 48, 99, 0, {0, 1, 0, 0, 0}, 0}});
}

TEST(LevelGeneratorQuotas, TileBombs) {
  // Level 53 gets no bomb even at 0. At 55 and 56 a draw below 20 brings one and saves the level,
  // while the fixed levels save nothing. When the saved level is the one played it gets 2 bombs,
  // though 60 is far above the chance.
  Check({
      QuotaCase{"fixed bomb level 8", 8, 8, 30, 50, 0, {1, 1, 0, 0, 0}, 0},
      QuotaCase{"fixed bomb level 54", 54, 54, 30, 50, 0, {1, 1, 0, 0, 0}, 0},
      QuotaCase{"53 is too early for the chance", 53, 53, 30, 0, 0, {0, 0, 0, 6, 0}, 0},
      QuotaCase{"55 draws 19: bomb", 55, 55, 30, 19, 0, {0, 1, 0, 0, 0}, 55},
      QuotaCase{"56 draws 19: bomb", 56, 56, 30, 19, 0, {0, 1, 3, 6, 0}, 56},
      QuotaCase{"56 draws 20: none", 56, 56, 30, 20, 0, {0, 0, 3, 6, 0}, 0},
      QuotaCase{"56 was the last bomb level", 56, 56, 30, 60, 56, {1, 2, 3, 6, 0}, 56},
      QuotaCase{"57 was, 56 is not", 56, 56, 30, 60, 57, {1, 0, 3, 6, 0}, 57}});
}

TEST(LevelGeneratorQuotas, FanBombsQuestionsAndLightning) {
  // The fan bomb levels here end in 1 or 6, from 11 on. Question levels 41 and 59 and lightning
  // levels 61 and 70 fit a step of three, and 42 and 62 lie beside it. A draw of 50 gives 0.5 * 3
  // = 1.5, so 1 coin.
  Check({
      QuotaCase{"16 has fan bombs", 16, 16, 30, 50, 0, {1, 0, 3, 0, 0}, 0},
      QuotaCase{"15 has none", 15, 15, 30, 50, 0, {1, 1, 0, 0, 0}, 0},
      QuotaCase{"6 is below 11", 6, 6, 30, 50, 0, {1, 0, 0, 0, 0}, 0},
      QuotaCase{"1596 has fan bombs", 1596, 1596, 30, 50, 0, {1, 0, 3, 0, 0}, 0},
      QuotaCase{"41 question", 41, 41, 30, 50, 0, {1, 0, 3, 6, 0}, 0},
      QuotaCase{"59 question", 59, 59, 30, 50, 0, {1, 0, 0, 6, 0}, 0},
      QuotaCase{"42 none", 42, 42, 30, 50, 0, {1, 0, 0, 0, 0}, 0},
      QuotaCase{"61 lightning", 61, 61, 30, 50, 0, {1, 0, 3, 0, 3}, 0},
      QuotaCase{"70 lightning", 70, 70, 30, 50, 0, {1, 0, 0, 0, 3}, 0},
      QuotaCase{"62 none", 62, 62, 30, 50, 0, {1, 0, 0, 0, 0}, 0}});
}

// Level 74: (74 - 70) mod 3 = 1, no fan bombs, no fixed bomb.
TEST(LevelGeneratorQuotas, QuestionAndLightningAboveSeventy) {
  // Below 50 both kinds come, with 3 question tiles at 12 and 6 from 13. Draws of 50 to 66 give 3
  // question tiles, 67 to 83 give 6, and from 84 lightning comes alone. The bomb in the first two
  // rows is the 20 % chance, as 12 and 13 lie below 20.
  Check({
      QuotaCase{"12: 3 and 3", 74, 74, 30, 12, 0, {0, 1, 0, 3, 3}, 74},
      QuotaCase{"13: 6 and 3", 74, 74, 30, 13, 0, {0, 1, 0, 6, 3}, 74},
      QuotaCase{"49: 6 and 3", 74, 74, 30, 49, 0, {1, 0, 0, 6, 3}, 0},
      QuotaCase{"50: 3 question", 74, 74, 30, 50, 0, {1, 0, 0, 3, 0}, 0},
      QuotaCase{"66: 3 question", 74, 74, 30, 66, 0, {1, 0, 0, 3, 0}, 0},
      QuotaCase{"67: 6 question", 74, 74, 30, 67, 0, {2, 0, 0, 6, 0}, 0},
      QuotaCase{"83: 6 question", 74, 74, 30, 83, 0, {2, 0, 0, 6, 0}, 0},
      QuotaCase{"84: 3 lightning", 74, 74, 30, 84, 0, {2, 0, 0, 0, 3}, 0},
      QuotaCase{"99: 3 lightning", 74, 74, 30, 99, 0, {2, 0, 0, 0, 3}, 0},
      QuotaCase{"75 is not on the step", 75, 75, 30, 99, 0, {2, 0, 0, 0, 0}, 0},
      QuotaCase{"71 is, with fan bombs", 71, 71, 30, 99, 0, {2, 0, 3, 0, 3}, 0}});
}

}  // namespace
}  // namespace tritile::testing
