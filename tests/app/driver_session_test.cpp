#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

class DriverSessionTest : public ::testing::Test {
 protected:
  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
  Json Run(std::string_view line) { return Json::parse(session.Execute(line)); }
};

TEST_F(DriverSessionTest, StoreRoundTripsBothKindsAndOddTexts) {
  EXPECT_EQ(Run("store set Coins int 40"), Json({{"ok", true}}));
  EXPECT_EQ(Run("store get Coins"), Json({{"key", "Coins"}, {"kind", "int"}, {"value", 40}}));
  EXPECT_EQ(Run("store set Note str two words  and more")["ok"], true);
  EXPECT_EQ(Run("store get Note")["value"], "two words  and more");
  EXPECT_EQ(Run(R"(store set "it's; DROP TABLE x" str "a \"quoted\"\nline")")["ok"], true);
  EXPECT_EQ(Run(R"(store get "it's; DROP TABLE x")")["value"], "a \"quoted\"\nline");
  EXPECT_EQ(Run("store has Coins")["has"], true);
  EXPECT_EQ(Run("store get Nothing")["kind"], "missing");
  Json dump = Run("store dump")["entries"];
  EXPECT_EQ(dump.size(), 3u);
  EXPECT_EQ(Run("store delete-all")["ok"], true);
  EXPECT_EQ(Run("store has Coins")["has"], false);
}

TEST_F(DriverSessionTest, BadCommandsAnswerAnErrorAndChangeNothing) {
  errors.Expect("Unknown scene: NoSuchScene");
  const char* bad[] = {
      "",
      "bogus",
      "store set Coins int 12x",
      "store set Coins int 99999999999",
      "store set Coins float 1",
      "store get",
      "seed minus",
      "clock utc soon",
      "clock tz 99999",
      "advance -1",
      "advance nan",
      "frames 1 2",
      "scene load NoSuchScene",
      "get Nowhere GameObject.name",
      "store set \"unterminated int 1",
  };
  for (const char* line : bad) {
    Json answer = Run(line);
    EXPECT_TRUE(answer.contains("error")) << line << " -> " << answer.dump();
  }
  EXPECT_EQ(Run("store dump")["entries"].size(), 0u);
  EXPECT_EQ(Run("scene name")["scene"], "");
}

TEST_F(DriverSessionTest, HomeSceneWritesFirstStartValuesAndTimeMovesInFrames) {
  EXPECT_EQ(Run("store set Coins int 40")["ok"], true);
  EXPECT_EQ(Run("scene load HomeScene")["scene"], "HomeScene");
  EXPECT_EQ(Run("store get Coins")["value"], 40) << "an existing key is never overwritten";
  EXPECT_EQ(Run("store get CurrentLevel")["value"], 1);
  EXPECT_EQ(Run("store get SFX")["value"], "on");

  Json advanced = Run("advance 0.5");
  EXPECT_EQ(advanced["frames"], 30);
  Json paths = Run("find HomeController")["paths"];
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0], "Canvas/HomeController");
  EXPECT_EQ(Run("get Canvas/HomeController GameObject.activeInHierarchy")["value"], true);
  EXPECT_TRUE(Run("get Canvas/HomeController Missing.field").contains("error"));
  Json tree = Run("dump Canvas");
  EXPECT_EQ(tree["name"], "Canvas");
  bool found = false;
  for (const auto& child : tree["children"]) found = found || child["name"] == "HomeController";
  EXPECT_TRUE(found);
}

TEST_F(DriverSessionTest, ClockCommandsSetTheFakeClock) {
  Json answer = Run("clock utc 1700000000");
  EXPECT_EQ(answer["utc"], 1700000000);
  EXPECT_EQ(Run("clock tz -300")["tz"], -300);
  Run("advance 2");
  EXPECT_EQ(Run("clock tz -300")["utc"], 1700000002);
}

TEST_F(DriverSessionTest, LogReturnsOnlyNewLines) {
  errors.Expect("Unknown scene: NoSuchScene");
  Run("scene load NoSuchScene");
  Json first = Run("log")["lines"];
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].get<std::string>().find("NoSuchScene"), std::string::npos);
  EXPECT_EQ(Run("log")["lines"].size(), 0u);
}

TEST_F(DriverSessionTest, QuitEndsTheSession) {
  EXPECT_FALSE(session.finished());
  EXPECT_EQ(Run("quit")["ok"], true);
  EXPECT_TRUE(session.finished());
}

}  // namespace
}  // namespace tritile
