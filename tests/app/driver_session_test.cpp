/*
 * Drives a DriverSession inside the test process: a command line goes into Execute() and its JSON
 * answer is checked, along with what later commands say about the store, the scene, the clock and
 * the log. One fixture uses a session with default options. The other puts the save in a temporary
 * folder, so its tests can end a session, open the file with a second SQLite connection and start
 * again on what was left. State carries over from command to command within a test, so the order
 * of the Run() calls matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/DriverSession.h"
#include "engine/services/KeyValueStore.h"
#include "platform/sqlite/SaveFileHelpers.h"
#include "support/ErrorLineGuard.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

class DriverSessionTest : public ::testing::Test {
 protected:
  // Must stay above errors, which takes this session's log: members are built in the order they
  // are declared.
  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
  Json Run(std::string_view line) { return Json::parse(session.Execute(line)); }
};

TEST_F(DriverSessionTest, StoreRoundTripsBothKindsAndOddTexts) {
  EXPECT_EQ(Run("store set Coins int 40"), Json({{"ok", true}}));
  EXPECT_EQ(Run("store get Coins"), Json({{"key", "Coins"}, {"kind", "int"}, {"value", 40}}));
  EXPECT_EQ(Run("store set Note str two words  and more")["ok"], true);
  EXPECT_EQ(Run("store get Note")["value"], "two words  and more");
  // A quoted word may hold spaces, quotes and semicolons; inside it the session itself turns the
  // two characters \n into a line break, since the raw string here leaves them alone.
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
  // Loading the unknown scene below also writes this error line to the log, beside its answer.
  errors.Expect("Unknown scene: NoSuchScene");
  // Numbers must be whole words in plain decimal and within range: 12x has a tail, 99999999999
  // does not fit 32 bits, and 253402300800 is the first second after the year 9999.
  const char* bad[] = {
      "",
      "bogus",
      "store set Coins int 12x",
      "store set Coins int 99999999999",
      "store set Coins float 1",
      "store get",
      "seed minus",
      "clock utc soon",
      "clock utc -1",
      "clock utc -9223372036854775808",
      "clock utc 9223372036854775807",
      "clock utc 253402300800",
      "clock tz 99999",
      "advance -1",
      "advance nan",
      "advance \"\"",
      "advance 0x10",
      "advance 1e2",
      "advance +1",
      "advance .5",
      "advance 1.",
      "advance inf",
      "frames 0x10",
      "frames \"\"",
      "frames 1 2",
      "scene load NoSuchScene",
      "get Nowhere GameObject.name",
      "drag Nowhere 100",
      "drag Nowhere 1.5",
      "drag Nowhere",
      "store set \"unterminated int 1",
  };
  for (const char* line : bad) {
    Json answer = Run(line);
    EXPECT_TRUE(answer.contains("error")) << line << " -> " << answer.dump();
  }
  // All the lines ran in one session, so an entry or a scene name here would mean that a refused
  // command had done part of its work.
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

// A second is 60 frames, so 0.25 gives 15. A leading zero does not mean octal: 010 is ten seconds
// and 600 frames, not eight and 480.
TEST_F(DriverSessionTest, SecondsAreDecimalWithAnOptionalFraction) {
  EXPECT_EQ(Run("advance 0.25")["frames"], 15);
  EXPECT_EQ(Run("advance 2")["frames"], 120);
  EXPECT_EQ(Run("advance 010")["frames"], 600);
}

TEST_F(DriverSessionTest, ATextTooLongForTheSaveIsRefusedAndNothingElseIsBlocked) {
  const std::string longest(engine::KeyValueStore::kLongestText, 'a');
  // One character over the limit is refused outright, not cut to fit; the same text at exactly the
  // limit is stored below.
  Json refused = Run("store set Note str " + longest + "a");
  ASSERT_TRUE(refused.contains("error"));
  EXPECT_NE(refused["error"].get<std::string>().find("too long"), std::string::npos);
  EXPECT_EQ(Run("store has Note")["has"], false);
  EXPECT_EQ(Run("store set Note str " + longest)["ok"], true);
  EXPECT_EQ(Run("store get Note")["value"].get<std::string>().size(), longest.size());
}

class DriverSaveFileTest : public ::testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return folder.path() / "save.db"; }
  // Opens the session on first use, so a test that resets it gets a fresh one on the same file
  // with its next Run(), as after a restart.
  DriverSession& Session() {
    if (!session) {
      session = std::make_unique<DriverSession>(DriverSession::Options{folder.path(), 1, false});
    }
    return *session;
  }
  Json Run(std::string_view line) { return Json::parse(Session().Execute(line)); }
  // Reading the log uses it up, so each call counts just the lines written since the last look.
  int LogLinesWith(std::string_view text) {
    int count = 0;
    const Json lines = Run("log")["lines"];
    for (const auto& line : lines) count += line.get<std::string>().find(text) != std::string::npos;
    return count;
  }

  ::tests::TempFolder folder;
  // Declared after folder so that it is destroyed first and lets go of the save file before the
  // folder goes.
  std::unique_ptr<DriverSession> session;
};

TEST_F(DriverSaveFileTest, ASaveThatCannotBeWrittenIsToldOnceUntilSavingWorksAgain) {
  Run("store set HighestLevel int 50");
  Run("frames 1");
  // Held by pointer so that the test can drop the connection, and its lock with it, halfway
  // through.
  auto other = std::make_unique<::tests::RawDatabase>(SaveFile());
  ASSERT_EQ(other->Execute("BEGIN IMMEDIATE"), SQLITE_OK);  // another program holds the file

  Run("store set HighestLevel int 80");
  Json failed = Run("frames 2");
  EXPECT_EQ(failed["frames"], 2) << "the answer keeps its members";
  ASSERT_TRUE(failed.contains("warning"));
  EXPECT_NE(failed["warning"].get<std::string>().find("could not be saved"), std::string::npos);
  EXPECT_FALSE(Run("frames 1").contains("warning")) << "told once";
  EXPECT_EQ(LogLinesWith("could not be saved"), 1);
  EXPECT_EQ(::tests::RawDatabase(SaveFile())
                .QueryText("SELECT value FROM entries WHERE name = 'HighestLevel'"),
            "50");

  // The lock ends with the connection. The 80 was kept in memory all along, so the next frame
  // writes it without a new store command.
  other.reset();
  EXPECT_FALSE(Run("frames 1").contains("warning"));
  EXPECT_EQ(LogLinesWith("saved again"), 1);
  EXPECT_EQ(::tests::RawDatabase(SaveFile())
                .QueryText("SELECT value FROM entries WHERE name = 'HighestLevel'"),
            "80");
}

// A sweep plays every level on a copy of the save: the file keeps what it
// held, and the levels play from it the same in jobs as in the session.
TEST_F(DriverSaveFileTest, ASweepLeavesTheSaveFileAsItWasWithOrWithoutJobs) {
  Run("store set HighestLevel int 50");
  Run("frames 1");
  const Json before = Run("store dump");
  const std::string alone = Session().Execute("bot sweep 1 2 levels");
  EXPECT_EQ(Json::parse(alone)["error"], 0) << alone;
  // Compared as text: splitting the levels over two jobs must not change a single character of the
  // answer.
  EXPECT_EQ(Session().Execute("bot sweep 1 2 levels jobs 2"), alone);
  EXPECT_EQ(Run("store dump"), before);
  Run("quit");
  // Ends the session first, so the checks below see what it finally left in the file. CurrentLevel
  // was never set by this test and must not have come from a sweep.
  session.reset();
  EXPECT_EQ(::tests::RawDatabase(SaveFile())
                .QueryText("SELECT value FROM entries WHERE name = 'CurrentLevel'"),
            "");
  EXPECT_EQ(::tests::RawDatabase(SaveFile())
                .QueryText("SELECT value FROM entries WHERE name = 'HighestLevel'"),
            "50");
}

TEST_F(DriverSaveFileTest, TheFirstAnswerTellsWhatHappenedToTheSaveFile) {
  Run("store set HighestLevel int 50");
  Run("quit");
  session.reset();
  // The name is a blob and not text, so this row cannot be read as an entry. The good entry must
  // survive it, and the warning names the file set aside.
  ASSERT_EQ(::tests::RawDatabase(SaveFile())
                .Execute("INSERT INTO entries VALUES (x'00ff', 1, 'a name that is no text')"),
            SQLITE_OK);

  Json first = Run("store get HighestLevel");
  EXPECT_EQ(first["value"], 50);
  ASSERT_TRUE(first.contains("warning"));
  EXPECT_NE(first["warning"].get<std::string>().find("save.db.unreadable-"), std::string::npos);
  EXPECT_FALSE(Run("store get HighestLevel").contains("warning"));
}

TEST_F(DriverSessionTest, ClockCommandsSetTheFakeClock) {
  Json answer = Run("clock utc 1700000000");
  EXPECT_EQ(answer["utc"], 1700000000);
  EXPECT_EQ(Run("clock tz -300")["tz"], -300);
  // The clock runs on with game time, so two seconds make 1700000002; the time zone command is
  // repeated just to read utc, which the zone does not shift.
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

// A finger dragged up the milestone list moves it by its travel; on the
// header drawn over the list it moves nothing.
TEST_F(DriverSessionTest, DragMovesTheListUnderTheFingerAndSaysWhichOne) {
  Run("store set HighestLevel int 240");
  Run("scene load HomeScene");
  Run("tap Canvas/Navigator/MilestoneTab");
  Run("advance 1");
  const float before = Run("get Canvas/MilestonePage/ScrollArea ScrollView.verticalPosition")["value"];
  Json dragged = Run("drag Canvas/MilestonePage/ScrollArea 300");
  EXPECT_EQ(dragged["scrolled"], "Canvas/MilestonePage/ScrollArea") << dragged.dump();
  EXPECT_FLOAT_EQ(dragged["verticalPosition"].get<float>(), before + 300);
  // If the header let this drag through, the list would go back by 300 to where it began.
  Json onHeader = Run("drag Canvas/MilestonePage/Header -300");
  EXPECT_TRUE(onHeader["scrolled"].is_null()) << onHeader.dump();
  EXPECT_FLOAT_EQ(Run("get Canvas/MilestonePage/ScrollArea ScrollView.verticalPosition")["value"].get<float>(),
                  before + 300);
}

// Quit is still answered like other commands; finished() is what tells the caller to stop sending
// lines.
TEST_F(DriverSessionTest, QuitEndsTheSession) {
  EXPECT_FALSE(session.finished());
  EXPECT_EQ(Run("quit")["ok"], true);
  EXPECT_TRUE(session.finished());
}

}  // namespace
}  // namespace tritile
