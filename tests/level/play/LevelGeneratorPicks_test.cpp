/*
 * Checks what the level generator chooses and records while a level loads: theme and background,
 * the restart of the challenge road, the start event and the way the layers fly in. The tests
 * write the save first, load a level, then read back the save, the board or the analytics records.
 * The pictures are fixed on levels 1 to 4; after that a pending id goes first, then a draw among
 * unlocked ids, and id 1 when there is none.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <vector>
#include <string>

#include "foundation/SaveKeys.h"
#include "home/BgDB.h"
#include "level/GameManager.h"
#include "level/LevelGenerator.h"
#include "level/LevelMaps.h"
#include "level/TileClick.h"
#include "level/TileFactory.h"
#include "support/LevelScene.h"
#include "level/play/PinnedRandom.h"

namespace tritile::testing {
namespace {

int ThemeCount(const engine::World& world) {
  return static_cast<int>(BgDB::instance(world)->unlockThemeImagesDatabase.size());
}
int BackgroundCount(const engine::World& world) {
  return static_cast<int>(BgDB::instance(world)->bgDatabase.size());
}

// Locks every theme and background, then opens the given ids.
void OnlyUnlocked(LevelScene& play, std::set<int> themes, std::set<int> backgrounds) {
  // The loop runs to the count plus one, so the ids at and just past the end get a status too and
  // none is left over from an earlier load. Status 2 is unlocked, 0 is not.
  for (int n = 1; n < ThemeCount(play.world) + 2; ++n) {
    play.save().SetInt(keys::ThemeStatus(n), themes.count(n) ? 2 : 0);
  }
  for (int n = 1; n < BackgroundCount(play.world) + 2; ++n) {
    play.save().SetInt(keys::BgStatus(n), backgrounds.count(n) ? 2 : 0);
  }
}

class LevelGeneratorPicks : public ::testing::Test {
 protected:
  void SetUp() override {
    play.Load(6);  // the unlock database is there from the first level scene on
    ASSERT_GT(ThemeCount(play.world), 10);
    ASSERT_GT(BackgroundCount(play.world), 10);
  }
  LevelScene play;
};

TEST_F(LevelGeneratorPicks, FirstFourLevelsHaveFixedPicturesWhateverIsUnlocked) {
  struct Case {
    int level, theme, background;
  };
  for (Case c : {Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 3, 3}, Case{4, 2, 2}}) {
    // Three sources that can be told apart: 9 is the one unlocked id, 7 and 8 are pending, and the
    // expected values lie between 1 and 3. A pick from the wrong source shows at once.
    OnlyUnlocked(play, {9}, {9});
    play.save().SetInt(keys::NextLevelThemeID, 7);
    play.save().SetInt(keys::NextLevelBgID, 8);
    play.Load(c.level);
    SCOPED_TRACE("level " + std::to_string(c.level));
    EXPECT_EQ(play.save().GetInt(keys::CurrentThemeID), c.theme);
    EXPECT_EQ(play.save().GetInt(keys::CurrentBgID), c.background);
    EXPECT_EQ(play.save().GetInt(keys::NextLevelThemeID), 7) << "kept for the first free level";
    EXPECT_EQ(play.save().GetInt(keys::NextLevelBgID), 8);

    // The board is made of that theme's pictures.
    std::set<std::string> pictures;
    for (const auto& p : LevelMaps::instance(play.world)->themes().ThemeOrFruit(c.theme).pictures) {
      pictures.insert(p.name);
    }
    ASSERT_FALSE(play.Tiles().empty());
    for (TileClick* tile : play.Tiles()) {
      EXPECT_TRUE(pictures.count(tile->gameObject().tag())) << tile->gameObject().tag();
    }
  }
}

TEST_F(LevelGeneratorPicks, AJustUnlockedThemeAndBackgroundShowOnceFromLevelFiveOn) {
  OnlyUnlocked(play, {1, 2}, {1, 2});
  play.save().SetInt(keys::NextLevelThemeID, 7);
  play.save().SetInt(keys::NextLevelBgID, 8);
  // 7 and 8 are not among the unlocked ids 1 and 2, so they can come from the pending values
  // alone. Using them sets both back to 0, which is why the second load has nothing pending and
  // draws.
  play.Load(5);
  EXPECT_EQ(play.save().GetInt(keys::CurrentThemeID), 7);
  EXPECT_EQ(play.save().GetInt(keys::CurrentBgID), 8);
  EXPECT_EQ(play.save().GetInt(keys::NextLevelThemeID), 0);
  EXPECT_EQ(play.save().GetInt(keys::NextLevelBgID), 0);
  EXPECT_EQ(play.generator().currentThemeId, 7);

  play.Load(5);  // the replay draws among the unlocked ones again
  EXPECT_TRUE(std::set<int>({1, 2}).count(play.save().GetInt(keys::CurrentThemeID)));
  EXPECT_TRUE(std::set<int>({1, 2}).count(play.save().GetInt(keys::CurrentBgID)));
}

TEST_F(LevelGeneratorPicks, NothingUnlockedMeansThemeAndBackgroundOne) {
  // An id past the end of the picture lists is no picture at all.
  OnlyUnlocked(play, {ThemeCount(play.world), ThemeCount(play.world) + 1},
               {BackgroundCount(play.world)});
  play.Load(6);
  EXPECT_EQ(play.save().GetInt(keys::CurrentThemeID), 1);
  EXPECT_EQ(play.save().GetInt(keys::CurrentBgID), 1);
  EXPECT_FALSE(play.Tiles().empty());
}

TEST_F(LevelGeneratorPicks, TheDrawIsAmongUnlockedIdsInIncreasingOrder) {
  OnlyUnlocked(play, {4, 9, 12}, {5, 11});
  play.save().SetInt(keys::ThemeStatus(6), 1);  // seen but not unlocked
  LevelGenerator& generator = play.generator();

  // The draw picks a position in the sorted unlocked ids. With three themes 0.0 gives position 0,
  // id 4, and 0.999 * 3 = 2.997 gives position 2, id 12. Id 6 with status 1 takes no position.
  PinnedRandom lowest(0.0), highest(0.999);
  play.world.services().random = &lowest;
  EXPECT_EQ(generator.RandomPickTheme(6), 4);
  EXPECT_EQ(generator.RandomPickBg(6), 5);
  play.world.services().random = &highest;
  EXPECT_EQ(generator.RandomPickTheme(6), 12);
  EXPECT_EQ(generator.RandomPickBg(6), 11);

  // The pinned sources are locals and the scene outlives them, so the world gets its usual random
  // source back. With 200 draws among three ids it is all but certain that each turns up.
  play.world.services().random = &play.services.random;
  std::set<int> themes;
  for (int i = 0; i < 200; ++i) themes.insert(generator.RandomPickTheme(30));
  EXPECT_EQ(themes, std::set<int>({4, 9, 12}));
}

TEST_F(LevelGeneratorPicks, LevelsAboveFifteenEndingInOneStartTheChallengeRoadAgain) {
  struct Case {
    int level, challengeLevel, expectedChallengeLevel, expectedPaid;
  };
  // The restart needs a level above 15, a last digit of 1 and a challenge level of at least 6, as
  // 5 is left alone. It then writes 1 and 2. The paid level 9 is a marker that stays when one of
  // the three is missing.
  for (Case c : {Case{21, 6, 1, 2}, Case{31, 7, 1, 2}, Case{21, 5, 5, 9}, Case{11, 6, 6, 9},
                 Case{22, 6, 6, 9}}) {
    play.save().SetInt(keys::ChallengeCurrentLevel, c.challengeLevel);
    play.save().SetInt(keys::ChallengePaidLevel, 9);
    play.Load(c.level);
    SCOPED_TRACE("level " + std::to_string(c.level));
    EXPECT_EQ(play.save().GetInt(keys::ChallengeCurrentLevel), c.expectedChallengeLevel);
    EXPECT_EQ(play.save().GetInt(keys::ChallengePaidLevel), c.expectedPaid);
  }
}

TEST(LevelGeneratorStart, TheFirstEntryIsReportedAsNewAndEveryLaterOneAsARestart) {
  LevelScene play;
  play.save().SetInt(keys::HighestEnteredLevel, 4);
  std::vector<std::string> ways;
  for (int visit = 0; visit < 2; ++visit) {
    // Cleared before each load so that the start event of the first visit is not read again in the
    // second. Two events in one visit would lengthen the list and fail the comparison.
    play.services.analytics.ClearRecord();
    play.Load(5);
    for (const auto& r : play.services.analytics.records()) {
      if (r.eventName != "g_level_start") continue;
      nlohmann::json record = nlohmann::json::parse(r.jsonData);
      EXPECT_EQ(record["g_level_id"], 5);
      EXPECT_EQ(record["g_theme_id"], play.save().GetInt(keys::CurrentThemeID));
      EXPECT_EQ(record["g_background_id"], play.save().GetInt(keys::CurrentBgID));
      ways.push_back(record["g_level_way"]);
    }
    EXPECT_EQ(play.save().GetInt(keys::levelStartTime),
              static_cast<std::int32_t>(play.services.clock.UtcSeconds()));
  }
  EXPECT_EQ(ways, (std::vector<std::string>{"new", "restart"}));
  EXPECT_EQ(play.save().GetInt(keys::HighestEnteredLevel), 5);
}

TEST(LevelGeneratorStart, LayersFlyInFromTheLeftFromAboveAndFromTheRightInTurn) {
  // Four layers, one tile each (plus two more on layer 1).
  LevelScene play;
  play.UseTables(HandMadeTables().Level(6, "1303,1373,1300,2133,3333,4133", 2));
  play.Load(6);
  auto layer = [&](int n) {
    return play.world.Find("Canvas/Board/Layer" + std::to_string(n))->localPosition();
  };
  struct Arrival {
    int layer;
    float seconds;  // a little after the layer was filled
    bool fromLeft, fromAbove, fromRight;
  };
  // The times count from the load, so the test steps by the difference to the last one. The layers
  // follow at 0.3 s: 0.12, 0.42, 0.72 and 1.02. After left, above and right the fourth begins the
  // turn again.
  float waited = 0;
  for (Arrival a : {Arrival{1, 0.12f, true, false, false}, Arrival{2, 0.42f, false, true, false},
                    Arrival{3, 0.72f, false, false, true}, Arrival{4, 1.02f, true, false, false}}) {
    play.Seconds(a.seconds - waited);
    waited = a.seconds;
    SCOPED_TRACE("layer " + std::to_string(a.layer));
    const engine::Vec2 at = layer(a.layer);
    EXPECT_EQ(at.x < -100, a.fromLeft) << at.x;
    EXPECT_EQ(at.y > 100, a.fromAbove) << at.y;
    EXPECT_EQ(at.x > 100, a.fromRight) << at.x;
    EXPECT_EQ(play.game().gameState, GameState::loading) << "until the top layer is in";
  }
  ASSERT_TRUE(play.UntilLoaded());
  EXPECT_LE(engine::Vec2::Distance(layer(4), {0, 0}), 1.0f);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(play.world.Find("Canvas/Board/Layer" + std::to_string(n))->childCount(), n == 1 ? 3 : 1);
  }
  for (TileClick* tile : play.Tiles()) {
    const int boardLayer = std::stoi(tile->gameObject().parent()->name().substr(5));  // "LayerN"
    EXPECT_EQ(tile->gameObject().layer(), 7 + boardLayer) << "object layer 8 for board layer 1";
  }
}

}  // namespace
}  // namespace tritile::testing
