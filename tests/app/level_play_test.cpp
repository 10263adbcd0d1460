#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver/DriverSession.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

class LevelPlayThroughTheDriver : public ::testing::Test {
 protected:
  Json Run(const std::string& line) {
    Json answer = Json::parse(session.Execute(line));
    // (A sweep's answer counts its "error" outcomes; a refusal is a text.)
    EXPECT_FALSE(answer.contains("error") && answer["error"].is_string())
        << line << " -> " << answer.dump();
    return answer;
  }
  Json Get(const std::string& path, const std::string& field) {
    return Run("get " + path + " " + field)["value"];
  }

  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
};

struct FreeTile {
  std::string path;
  std::string tag;
};

// Every tile on the board that a player may pick, read from a dump.
std::vector<FreeTile> FreeTiles(const Json& board) {
  std::vector<FreeTile> free;
  for (const Json& layer : board["children"]) {
    if (layer["name"].get<std::string>().rfind("Layer", 0) != 0) continue;
    int index = 0;
    const bool several = layer["children"].size() > 1;
    for (const Json& tile : layer["children"]) {
      // A lone tile's path has no sibling number, as the driver writes it.
      const std::string path = "Canvas/Board/" + layer["name"].get<std::string>() + "/Tile" +
                               (several ? "#" + std::to_string(index) : std::string());
      ++index;
      for (const Json& component : tile["components"]) {
        if (component["type"] != "TileClick") continue;
        if (component["currentState"] == "origin" && !component["isDisabled"].get<bool>()) {
          free.push_back({path, tile["tag"]});
        }
      }
    }
  }
  return free;
}

TEST_F(LevelPlayThroughTheDriver, ScriptedTapsWinTheFirstLevelAndLeadToTheSecond) {
  Run("scene load HomeScene");
  Run("scene load GameScene");
  Run("advance 3");
  ASSERT_EQ(Get("Canvas/Managers", "GameManager.gameState"), "loaded");
  const int tiles = Get("Canvas/Managers", "GameManager.remainingTiles");
  ASSERT_EQ(tiles % 3, 0);
  // A new player first puts the gameplay tutorial away.
  ASSERT_EQ(Get("Canvas/Tutorials", "Tutorials.popupShown"), "Gameplay");
  ASSERT_EQ(Run("tap Canvas/OnboardingTutorial/Panel/OnboardingGameplayButton")["outcome"], "delivered");
  Run("advance 1");
  ASSERT_EQ(Get("Canvas/Tutorials", "Tutorials.popupShown"), "");

  // Finish what the bar holds, else start the picture with most free tiles.
  for (int tap = 0; tap < tiles && Get("Canvas/Managers", "GameManager.gameState") != "success";
       ++tap) {
    std::map<std::string, int> inBar, onBoard;
    for (const Json& tag : Get("Canvas/SlotBar", "Hand.tags")) ++inBar[tag.get<std::string>()];
    const std::vector<FreeTile> free = FreeTiles(Run("dump Canvas/Board"));
    ASSERT_FALSE(free.empty()) << "nothing to pick after " << tap << " taps";
    for (const FreeTile& t : free) ++onBoard[t.tag];
    const FreeTile* best = &free.front();
    for (const FreeTile& t : free) {
      auto score = [&](const FreeTile& f) { return inBar[f.tag] * 100 + onBoard[f.tag]; };
      if (score(t) > score(*best)) best = &t;
    }
    Json tapped = Run("tap " + best->path);
    ASSERT_EQ(tapped["outcome"], "delivered") << tapped.dump();
    // The press lands on the face of the very tile named.
    ASSERT_EQ(tapped["hit"], best->path + "/Face") << tapped.dump();
    Run("advance 0.6");
  }
  Run("advance 0.5");
  ASSERT_EQ(Get("Canvas/Managers", "GameManager.gameState"), "success");
  EXPECT_EQ(Get("Canvas/Managers", "GameManager.remainingTiles"), 0);
  EXPECT_EQ(Get("Canvas/EndPanels", "GameUnlockPopupManager.winShown"), true);
  Run("advance 6");
  EXPECT_EQ(Get("Canvas/WinPanel", "GameEndAnim.currentState"), "showContinue");

  EXPECT_EQ(Run("tap Canvas/WinPanel/Panel/ContinueButton")["outcome"], "delivered");
  Run("advance 1");
  EXPECT_EQ(Run("scene name")["scene"], "HomeScene");
  EXPECT_EQ(Run("store get CurrentLevel")["value"], 2);
  EXPECT_EQ(Run("store get HighestLevel")["value"], 2);
  EXPECT_EQ(Run("store get PreviousLevel")["value"], 1);
  EXPECT_EQ(Run("store get Level1Stars")["value"], 3);
  EXPECT_EQ(Run("store get CurrentLevelLostTimes")["value"], 0);
}

TEST_F(LevelPlayThroughTheDriver, TheBotWinsTheFirstLevelWhateverTheSeed) {
  Run("scene load HomeScene");
  for (int seed : {1, 2, 3, 17, 4242}) {
    Json result = Run("bot level 1 seed " + std::to_string(seed));
    EXPECT_EQ(result["result"], "win") << "seed " << seed << ": " << result.dump();
    EXPECT_EQ(result["tilesLeft"], 0);
  }
}

TEST_F(LevelPlayThroughTheDriver, TheBotWinsMostOfTheFirstThirtyLevels) {
  Run("scene load HomeScene");
  Json sweep = Run("bot sweep 1 30 seed 5");
  EXPECT_EQ(sweep["played"], 30);
  EXPECT_GE(sweep["winRate"].get<double>(), 80.0) << sweep.dump();
  EXPECT_EQ(sweep["stuck"], 0) << sweep.dump();
  EXPECT_EQ(sweep["error"], 0) << sweep.dump();
}

// A bot level played in the session leaves nothing behind that grows with
// the number of levels: the sound and analytics records start afresh with
// each level, and the log forgets what "log" has handed out.
TEST_F(LevelPlayThroughTheDriver, BotLevelsKeepOnlyTheLastLevelsRecordsAndTheLogForgetsWhatWasRead) {
  using Call = platform::RecordingAnalyticsBridge::Call;
  for (int level = 1; level <= 3; ++level) Run("bot level " + std::to_string(level));
  const auto& analytics = session.headless().analytics;
  std::vector<std::string> starts;
  for (const auto& record : analytics.records()) {
    if (record.call == Call::SendEvent && record.eventName == "g_level_start") starts.push_back(record.jsonData);
  }
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NE(starts[0].find(R"("g_level_id":3)"), std::string::npos) << starts[0];
  EXPECT_FALSE(session.headless().effects.oneShots().empty()) << "the last level was heard";

  EXPECT_FALSE(Run("log")["lines"].empty());
  EXPECT_TRUE(session.headless().log.lines().empty());
  EXPECT_TRUE(Run("log")["lines"].empty());
  EXPECT_FALSE(Run("log").contains("dropped")) << "nothing was dropped";
}

// Every level of a sweep is played from the session as the sweep found it,
// in a world of its own: the answers are the same without jobs and with any
// number of them, and the session is left as it was, but for the log lines
// the levels wrote.
TEST_F(LevelPlayThroughTheDriver, ASweepAnswersTheSameWithAndWithoutJobsAndLeavesTheSessionAlone) {
  Run("scene load HomeScene");
  Run("store set Coins int 250");
  Run("advance 2");
  Run("log");
  const Json storeBefore = Run("store dump");
  const Json clockBefore = Run("clock tz 0");
  const std::size_t oneShotsBefore = session.headless().effects.oneShots().size();
  const std::size_t analyticsBefore = session.headless().analytics.records().size();

  const std::string alone = session.Execute("bot sweep 1 40 boosters seed 9 levels");
  const Json sweep = Json::parse(alone);
  ASSERT_EQ(sweep["levels"].size(), 40u) << alone;
  EXPECT_EQ(sweep["error"], 0) << alone;
  EXPECT_FALSE(Run("log")["lines"].empty()) << "the levels' log lines reach the session's log";
  for (const char* jobs : {" jobs 1", " jobs 4"}) {
    EXPECT_EQ(session.Execute(std::string("bot sweep 1 40 boosters seed 9 levels") + jobs), alone) << jobs;
  }

  EXPECT_EQ(Run("store dump"), storeBefore);
  EXPECT_EQ(Run("clock tz 0"), clockBefore) << "the session's clock did not move";
  EXPECT_EQ(Run("scene name")["scene"], "HomeScene");
  EXPECT_EQ(session.headless().effects.oneShots().size(), oneShotsBefore);
  EXPECT_EQ(session.headless().analytics.records().size(), analyticsBefore);

  // The summary is the levels' own sum.
  long taps = 0;
  int wins = 0;
  for (const Json& level : sweep["levels"]) {
    taps += level["taps"].get<int>();
    wins += level["result"] == "win";
  }
  EXPECT_EQ(sweep["win"], wins);
  EXPECT_DOUBLE_EQ(sweep["averageTaps"].get<double>(), std::round(10.0 * static_cast<double>(taps) / 40) / 10);
}

// A level's answer depends on neither the levels swept with it nor the
// random draws the session made before, but on its seed and number: two
// levels in one sweep draw differently.
TEST_F(LevelPlayThroughTheDriver, ASweptLevelAnswersTheSameWhicheverLevelsAreSweptWithIt) {
  const Json wide = Run("bot sweep 1 40 seed 7 levels");
  // Moves the session's random source and clock; its save is the sweep's
  // start, so a played level (which pays coins and moves the level on)
  // would change it on purpose.
  Run("seed 12345");
  Run("advance 30");
  const Json narrow = Run("bot sweep 21 21 seed 7 levels");
  ASSERT_EQ(narrow["levels"].size(), 1u);
  EXPECT_EQ(narrow["levels"][0], wide["levels"][20]);
  EXPECT_EQ(Run("bot sweep 21 21 levels")["levels"][0], wide["levels"][20])
      << "the sweep's seed is the session's last one";
  EXPECT_EQ(Run("bot sweep 30 40 seed 7 levels")["levels"][3], wide["levels"][32]);

  EXPECT_NE(Run("bot sweep 1 40 seed 8 levels")["levels"], wide["levels"]) << "another seed plays otherwise";
}

TEST_F(LevelPlayThroughTheDriver, JobsAndLevelListsAreRefusedWhereTheyCannotWork) {
  for (const char* command : {"bot sweep 1 3 jobs 0", "bot sweep 1 3 jobs 65", "bot sweep 1 3 jobs", "bot level 3 jobs 2",
                              "bot sweep 1 3 jobs 2 jobs 3", "bot sweep 1 3 jobs -1", "bot level 3 levels",
                              "bot sweep 1 3 levels levels"}) {
    const Json answer = Json::parse(session.Execute(command));
    EXPECT_TRUE(answer.contains("error") && answer["error"].is_string()) << command << " -> " << answer.dump();
  }
}

TEST_F(LevelPlayThroughTheDriver, AStoredLevelNumberThatMakesNoSenseStillBuildsALevel) {
  struct Case {
    const char* store;
    int level;
  };
  Run("scene load HomeScene");
  for (Case c : {Case{"int 0", 1}, Case{"int -5", 1}, Case{"int 99999", 1599},
                 Case{"int 2147483647", 1599}, Case{"str twelve", 1}}) {
    SCOPED_TRACE(c.store);
    Run(std::string("store set CurrentLevel ") + c.store);
    Run("scene load GameScene");
    Run("advance 4");
    EXPECT_EQ(Get("Canvas/Managers", "LevelGenerator.currentLevel"), c.level);
    EXPECT_EQ(Get("Canvas/Managers", "LevelGenerator.buildError"), "");
    EXPECT_EQ(Get("Canvas/Managers", "GameManager.gameState"), "loaded");
    EXPECT_GT(Get("Canvas/Managers", "GameManager.remainingTiles").get<int>(), 0);
  }
}

}  // namespace
}  // namespace tritile
