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

// Levels played by the bot leave nothing behind that grows with their
// number: the sound and analytics records start afresh with each level, and
// the log forgets what "log" has handed out.
TEST_F(LevelPlayThroughTheDriver, ASweepKeepsOnlyTheLastLevelsRecordsAndTheLogForgetsWhatWasRead) {
  using Call = platform::RecordingAnalyticsBridge::Call;
  Run("bot sweep 1 6");
  const auto& analytics = session.headless().analytics;
  std::vector<std::string> starts;
  for (const auto& record : analytics.records()) {
    if (record.call == Call::SendEvent && record.eventName == "g_level_start") starts.push_back(record.jsonData);
  }
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NE(starts[0].find(R"("g_level_id":6)"), std::string::npos) << starts[0];
  EXPECT_FALSE(session.headless().effects.oneShots().empty()) << "the last level was heard";

  EXPECT_FALSE(Run("log")["lines"].empty());
  EXPECT_TRUE(session.headless().log.lines().empty());
  EXPECT_TRUE(Run("log")["lines"].empty());
  EXPECT_FALSE(Run("log").contains("dropped")) << "nothing was dropped";
}

// With jobs every level is played from the session as the sweep found it,
// in processes of its own: the answer is the same for any number of jobs,
// each level counts as it would played alone, and the session is left as it
// was.
TEST_F(LevelPlayThroughTheDriver, ASweepInJobsAnswersTheSameForAnyCountAndLeavesTheSessionAlone) {
  Run("scene load HomeScene");
  const Json storeBefore = Run("store dump");
  const std::string one = session.Execute("bot sweep 4 9 boosters jobs 1 seed 9");
  EXPECT_EQ(session.Execute("bot sweep 4 9 boosters jobs 4 seed 9"), one);
  EXPECT_EQ(session.Execute("bot sweep 4 9 boosters jobs 6 seed 9"), one);
  EXPECT_EQ(Run("store dump"), storeBefore);
  EXPECT_EQ(Run("scene name")["scene"], "HomeScene");

  // Each level as a session in the same state plays it alone.
  long taps = 0;
  int wins = 0;
  for (int level = 4; level <= 9; ++level) {
    DriverSession alone{DriverSession::Options{}};
    alone.Execute("scene load HomeScene");
    const Json answer = Json::parse(alone.Execute("bot level " + std::to_string(level) + " boosters seed 9"));
    taps += answer["taps"].get<int>();
    wins += answer["result"] == "win";
  }
  const Json sweep = Json::parse(one);
  EXPECT_EQ(sweep["played"], 6);
  EXPECT_EQ(sweep["win"], wins);
  EXPECT_DOUBLE_EQ(sweep["averageTaps"].get<double>(), std::round(10.0 * static_cast<double>(taps) / 6) / 10);
  EXPECT_EQ(sweep["error"], 0);
}

TEST_F(LevelPlayThroughTheDriver, JobsAreRefusedWhereTheyCannotWork) {
  for (const char* command : {"bot sweep 1 3 jobs 0", "bot sweep 1 3 jobs 65", "bot sweep 1 3 jobs", "bot level 3 jobs 2",
                              "bot sweep 1 3 jobs 2 jobs 3", "bot sweep 1 3 jobs -1"}) {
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
