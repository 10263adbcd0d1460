#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/DriverSession.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

class HomeSweepTest : public ::testing::Test {
 protected:
  Json Run(const std::string& line) { return Json::parse(session.Execute(line)); }

  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
};

// Levels 8 to 12 cross the end of the first milestone (level 10, the first
// tile theme to unlock).
TEST_F(HomeSweepTest, AShortSweepThroughTheHomeSceneAnswersForEveryVisit) {
  Run("scene load HomeScene");
  const Json saveBefore = Run("store dump");
  const Json answer = Run("bot sweep 8 12 home levels");
  ASSERT_FALSE(answer["error"].is_string()) << answer.dump();

  // The members of every sweep, then the visits'.
  EXPECT_EQ(answer["played"], 5);
  EXPECT_EQ(answer["win"].get<int>() + answer["fail"].get<int>() + answer["explode"].get<int>() +
                answer["stuck"].get<int>() + answer["error"].get<int>(),
            5);
  ASSERT_EQ(answer["levels"].size(), 5u);
  const Json& home = answer["home"];
  EXPECT_EQ(home["visits"], answer["win"]);
  EXPECT_EQ(home["done"], home["visits"]);
  EXPECT_EQ(home["stuck"], 0);
  EXPECT_EQ(home["error"], 0);
  EXPECT_TRUE(home["problems"].empty()) << home["problems"].dump();

  int presses = 0, coins = 0, milestones = 0;
  for (int i = 0; i < 5; ++i) {
    const Json& level = answer["levels"][static_cast<std::size_t>(i)];
    SCOPED_TRACE(level.dump());
    EXPECT_EQ(level["level"], 8 + i);
    // A visit follows a won level and no other.
    ASSERT_EQ(level.contains("home"), level["result"] == "win");
    if (!level.contains("home")) continue;
    const Json& visit = level["home"];
    EXPECT_EQ(visit["result"], "done");
    EXPECT_GT(visit["seconds"].get<double>(), 0);
    presses += visit["presses"].get<int>();
    coins += visit["coins"].get<int>();
    // Only the level that ends a milestone names it.
    EXPECT_EQ(visit.contains("milestone"), level["level"] == 10);
    if (visit.contains("milestone")) {
      ++milestones;
      EXPECT_EQ(visit["milestone"]["id"], 1);
      EXPECT_EQ(visit["milestone"]["type"], "theme");
      EXPECT_EQ(visit["milestone"]["reward"], 4);
    }
  }
  EXPECT_EQ(home["presses"], presses);
  EXPECT_EQ(home["coins"], coins);
  EXPECT_EQ(home["milestones"]["completed"], milestones);
  EXPECT_EQ(home["milestones"]["unlocked"].get<int>() + static_cast<int>(home["milestones"]["missed"].size()),
            milestones);

  // Like every sweep, it plays in a world of its own.
  EXPECT_EQ(Run("store dump"), saveBefore);
  EXPECT_EQ(Run("scene name")["scene"], "HomeScene");
  // And the same start gives the same answer.
  EXPECT_EQ(Run("bot sweep 8 12 home levels"), answer);
}

TEST_F(HomeSweepTest, TheHomeOptionIsRefusedWhereItHasNoMeaning) {
  for (const char* line : {"bot level 3 home", "bot sweep 1 2 home jobs 2", "bot sweep 1 2 jobs 2 home",
                           "bot sweep 1 2 home home"}) {
    SCOPED_TRACE(line);
    const Json answer = Run(line);
    ASSERT_TRUE(answer.contains("error"));
    EXPECT_TRUE(answer["error"].is_string());
  }
}

}  // namespace
}  // namespace tritile
