/*
 * Checks how the generator turns a level's table entry into a board: how many pictures it uses, in
 * what order it fills the pool, which tiles get markers, and what it does with bad input. The pool
 * is an ordered list, so order is tested there and totals on the board. Pinned draws fix the
 * number of coins. Stored level numbers are pulled into range, while a broken level is refused
 * with an error and an empty board.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "foundation/SaveKeys.h"
#include "level/GameManager.h"
#include "level/LevelDebugPanel.h"
#include "levelend/GameEndAnim.h"
#include "level/LevelGenerator.h"
#include "level/TileClick.h"
#include "level/TileTags.h"
#include "support/LevelScene.h"
#include "level/play/PinnedRandom.h"

namespace tritile::testing {
namespace {

std::vector<std::string> PoolNames(const LevelGenerator& generator) {
  std::vector<std::string> names;
  for (const auto* prefab : generator.allPrefabs) names.push_back(prefab->name);
  return names;
}

// at() throws when the generator has fewer than k + 1 pictures, so a short list ends the test
// instead of being read past its end.
std::string Picture(const LevelGenerator& generator, int k) {
  return generator.activeTilePrefabs.at(static_cast<std::size_t>(k)).name;
}

TEST(LevelGeneratorPictureCount, FallsWithSpecialTilesAndLossesButNeverBelowTwo) {
  struct Case {
    int table, fans, bricks, lightning, losses, expected;
  };
  // One picture goes for each kind of special tile present, however many there are of it, one at 2
  // losses and a second at 4. So 7 with fan bombs, bricks and lightning gives 4, while 4 with two
  // kinds and 4 losses comes to 0 and is raised to 2.
  const Case cases[] = {
      {7, 0, 0, 0, 0, 7}, {7, 0, 0, 0, 1, 7}, {7, 0, 0, 0, 2, 6}, {7, 0, 0, 0, 3, 6},
      {7, 0, 0, 0, 4, 5}, {7, 0, 0, 0, 9, 5}, {7, 3, 0, 0, 0, 6}, {7, 6, 0, 0, 0, 6},
      {7, 3, 9, 3, 0, 4}, {4, 3, 0, 3, 4, 2}, {6, 3, 0, 3, 0, 4}, {5, 3, 0, 0, 2, 3},
      {5, 3, 0, 3, 0, 3}, {4, 3, 0, 3, 0, 2}, {3, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 2},
  };
  LevelScene play;
  play.Load(6);
  LevelGenerator& generator = play.generator();
  for (const Case& c : cases) {
    // The counts are written straight into the generator and the method is called alone, so no
    // board has to be built for a case.
    generator.levelPropellerCount = c.fans;
    generator.levelGoldBrickCount = c.bricks;
    generator.levelLightningCount = c.lightning;
    play.save().SetInt(keys::CurrentLevelLostTimes, c.losses);
    EXPECT_EQ(generator.AdjustedPictureCount(c.table), c.expected)
        << "table " << c.table << ", fan bombs " << c.fans << ", bricks " << c.bricks
        << ", lightning " << c.lightning << ", losses " << c.losses;
  }
}

TEST(LevelGeneratorPictureCount, LossesInARowLeaveFewerPicturesOnTheBoard) {
  LevelScene play;
  play.UseTables(HandMadeTables().Level(12, GridLayout(30), 7));
  // Level 12 brings no tiles with tags of their own, so the number of tags equals the number of
  // pictures. With 5 pictures the first triples take 15 of the 30 places and further triples of
  // the same five take the rest.
  for (auto [losses, pictures] : {std::pair{0, 7}, {1, 7}, {2, 6}, {3, 6}, {4, 5}, {6, 5}}) {
    play.save().SetInt(keys::CurrentLevelLostTimes, losses);
    play.Load(12);
    EXPECT_EQ(play.TagCounts().size(), static_cast<std::size_t>(pictures)) << losses << " losses";
  }
}

TEST(LevelGeneratorPool, SpecialTilesFirstThenTriplesOfTheFirstPicturesFilledUpWithTriples) {
  // 27 places, 3 fan bombs, 7 pictures less one for the fan bombs: 3 fan
  // bombs, 18 tiles of the first six pictures, then two more triples.
  LevelScene play;
  play.UseTables(HandMadeTables().Level(16, GridLayout(27), 7));
  PinnedRandom pinned = PinnedRandom::Percent(99);  // two coins
  play.world.services().random = &pinned;
  play.Load(16);
  const LevelGenerator& generator = play.generator();
  ASSERT_EQ(generator.buildError, "");

  const std::vector<std::string> pool = PoolNames(generator);
  ASSERT_EQ(pool.size(), 27u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pool[static_cast<std::size_t>(i)], kFanBombTileTag);
  std::set<std::string> firstSix;
  for (int k = 0; k < 6; ++k) {
    firstSix.insert(Picture(generator, k));
    for (int copy = 0; copy < 3; ++copy) {
      EXPECT_EQ(pool[static_cast<std::size_t>(3 + 3 * k + copy)], Picture(generator, k));
    }
  }
  // Places 0 to 2 are fan bombs and the filling starts at 3 + 3 * 6 = 21. Its triples, at 21 and
  // 24, must repeat one of the six pictures, since a seventh would undo the lowered count.
  for (std::size_t i = 21; i < 27; i += 3) {
    EXPECT_TRUE(firstSix.count(pool[i])) << pool[i];
    EXPECT_EQ(pool[i + 1], pool[i]);
    EXPECT_EQ(pool[i + 2], pool[i]);
  }

  // The board: every picture a multiple of three, every place filled.
  int total = 0;
  for (const auto& [tag, count] : play.TagCounts()) {
    EXPECT_EQ(count % 3, 0) << tag;
    total += count;
  }
  EXPECT_EQ(total, 27);
  EXPECT_EQ(play.game().allActiveTiles.size(), 27u);

  // The two coins sit on the first picture, never on a fan bomb.
  std::vector<std::string> coinTags;
  for (TileClick* tile : play.Tiles()) {
    if (tile->HasCoin()) coinTags.push_back(tile->gameObject().tag());
  }
  EXPECT_EQ(coinTags, std::vector<std::string>(2, Picture(generator, 0)));
}

TEST(LevelGeneratorPool, CoinsThenBombsThenQuestionSkinsGoToTheFirstOrdinaryTiles) {
  // Level 44: one tile bomb and six question tiles; the high draw gives two
  // coins. Pool order: p0 p0 p0 p1 p1 p1 p2 p2 p2 ..., so the coins take two
  // copies of p0, the bomb the third, the question skins p1 and p2.
  LevelScene play;
  play.UseTables(HandMadeTables().Level(44, GridLayout(30), 5));
  PinnedRandom pinned = PinnedRandom::Percent(99);
  play.world.services().random = &pinned;
  play.Load(44);
  const LevelGenerator& generator = play.generator();
  ASSERT_EQ(generator.levelCoinCount, 2);
  ASSERT_EQ(generator.levelBombCount, 1);
  ASSERT_EQ(generator.levelQuestionCount, 6);

  // Multisets compare how many tiles of a picture carry a marker, whatever their order on the
  // board.
  std::multiset<std::string> coins, bombs, questions;
  for (TileClick* tile : play.Tiles()) {
    const std::string& tag = tile->gameObject().tag();
    if (tile->HasCoin()) coins.insert(tag);
    if (tile->CheckTileHasBomb()) bombs.insert(tag);
    if (tile->IsQuestionTile()) questions.insert(tag);
    EXPECT_LE(tile->HasCoin() + tile->CheckTileHasBomb() + tile->IsQuestionTile(), 1)
        << "one marker a tile";
  }
  const std::string p0 = Picture(generator, 0), p1 = Picture(generator, 1), p2 = Picture(generator, 2);
  EXPECT_EQ(coins, std::multiset<std::string>({p0, p0}));
  EXPECT_EQ(bombs, std::multiset<std::string>({p0}));
  EXPECT_EQ(questions, std::multiset<std::string>({p1, p1, p1, p2, p2, p2}));
}

TEST(LevelGeneratorInput, AStoredLevelNumberOutOfRangeOrOfTheWrongKindIsCapped) {
  using Stored = std::variant<int, std::string>;
  struct Case {
    Stored stored;
    int played, next;
  };
  const Case cases[] = {{0, 1, 2},         {-5, 1, 2},          {INT_MIN, 1, 2},
                        {99999, 1599, 1599}, {INT_MAX, 1599, 1599}, {std::string("abc"), 1, 2},
                        {std::string(""), 1, 2}};
  LevelScene play;
  for (const Case& c : cases) {
    // The cases share one save and five of them play level 1, so without this the stars of an
    // earlier win would satisfy the check below.
    play.save().SetInt(keys::LevelStars(c.played), 0);
    if (auto* n = std::get_if<int>(&c.stored)) {
      play.save().SetInt(keys::CurrentLevel, *n);
    } else {
      play.services.store.SetString("CurrentLevel", std::get<std::string>(c.stored));
    }
    SCOPED_TRACE(std::holds_alternative<int>(c.stored)
                     ? "stored " + std::to_string(std::get<int>(c.stored))
                     : "stored text \"" + std::get<std::string>(c.stored) + "\"");
    // No level number is passed here, so the generator has to read and cap the stored value
    // itself. After 1599 the next level is 1599 again.
    play.LoadAsSaved();
    ASSERT_EQ(play.generator().buildError, "");
    EXPECT_EQ(play.generator().currentLevel, c.played);
    EXPECT_FALSE(play.Tiles().empty());
    ASSERT_TRUE(play.UntilLoaded());

    // Win it and go on: the stars belong to the level played, and the next
    // level follows it.
    play.debugPanel().WinButtonClicked();
    ASSERT_TRUE(play.UntilContinueShown());
    EXPECT_GT(play.save().GetInt(keys::LevelStars(c.played)), 0);
    play.game().LoadNextLevel();
    play.Step(2);
    EXPECT_EQ(play.save().GetInt(keys::CurrentLevel), c.next);
    EXPECT_EQ(play.generator().currentLevel, c.next);
  }
}

TEST(LevelGeneratorInput, ABrokenLevelIsRefusedWithItsNumberAndNothingIsBuilt) {
  struct Case {
    std::string layout;
    int pictures;
  };
  // In the last case 15 pictures need 45 of the 48 places and would fit, so it is refused for the
  // 14 pictures of the test theme and not for lack of space.
  const Case cases[] = {
      {"1133,1143", 2},                     // not a multiple of three
      {"1133,1143,19133", 2},               // layer 19
      {"1133,1143,11x3", 2},                // not a number
      {"", 2},                              // no places
      {GridLayout(9), 4},                   // 12 tiles for 9 places
      {GridLayout(48), 15},                 // more pictures than the theme has
  };
  LevelScene play;
  play.errors.Expect("[Error] Level 9");
  for (const Case& c : cases) {
    SCOPED_TRACE("layout \"" + c.layout + "\" with " + std::to_string(c.pictures) + " pictures");
    play.UseTables(HandMadeTables().Level(9, c.layout, c.pictures));
    // Emptied for each case, so a line logged by the one before cannot pass for this one's.
    play.errors.ClearLog();
    play.Load(9);

    const std::string& error = play.generator().buildError;
    EXPECT_NE(error.find("Level 9"), std::string::npos) << error;
    bool logged = false;
    for (const std::string& line : play.services.log.lines()) {
      // rfind with position 0 matches at the start of the line alone, so the reason has to be
      // logged as an error and not just appear somewhere.
      logged = logged || (line.rfind("[Error]", 0) == 0 && line.find(error) != std::string::npos);
    }
    EXPECT_TRUE(logged) << "the reason is in the log";
    EXPECT_TRUE(play.game().allActiveTiles.empty());
    EXPECT_TRUE(play.world.FindAll("Tile").empty()) << "no tile was created";
    EXPECT_EQ(play.game().CompletionPercent(), 0) << "no division by an empty level";
    play.Seconds(3);
    EXPECT_EQ(play.game().gameState, GameState::loading) << "the level never starts";
  }
}

}  // namespace
}  // namespace tritile::testing
