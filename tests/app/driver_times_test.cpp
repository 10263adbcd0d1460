// Unix seconds past January 2038 (the end of 32-bit seconds) and far beyond:
// the save, the analytics records and the calendar must keep them whole,
// through the real save file and a restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/DriverSession.h"
#include "support/ErrorLineGuard.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

class DriverTimesTest : public ::testing::TestWithParam<std::int64_t> {
 protected:
  void Restart() {
    session.reset();
    session = std::make_unique<DriverSession>(DriverSession::Options{folder.path(), 1, false});
  }
  Json Run(const std::string& line) { return Json::parse(session->Execute(line)); }
  // The JSON record of the last analytics line of that event since the last look.
  Json LastRecord(const std::string& event) {
    Json record;
    const std::string prefix = "[Zentuva] " + event + " : ";
    const Json log = Run("log");
    for (const auto& line : log["lines"]) {
      const std::string text = line.get<std::string>();
      if (text.starts_with(prefix)) record = Json::parse(text.substr(prefix.size()));
    }
    return record;
  }

  ::tests::TempFolder folder;
  std::unique_ptr<DriverSession> session;
};

TEST_P(DriverTimesTest, FirstStartLevelStartAndRetentionKeepEverySecond) {
  const std::int64_t firstStart = GetParam();
  Restart();
  Run("clock utc " + std::to_string(firstStart));
  Run("scene load HomeScene");
  Run("scene load GameScene");
  EXPECT_EQ(LastRecord("g_level_start")["g_retention_day"], 0);
  EXPECT_EQ(Run("store get userFirstOpenTimestamp")["value"], firstStart);

  // Three days and an hour later, after a restart from the save file.
  const std::int64_t later = firstStart + 3 * 86400 + 3600;
  Run("quit");
  Restart();
  Run("clock utc " + std::to_string(later));
  Run("scene load HomeScene");
  Run("scene load GameScene");
  EXPECT_EQ(LastRecord("g_level_start")["g_retention_day"], 3);
  EXPECT_EQ(Run("store get userFirstOpenTimestamp")["value"], firstStart);
  EXPECT_EQ(Run("store get levelStartTime")["value"], later);
}

INSTANTIATE_TEST_SUITE_P(Moments, DriverTimesTest,
                         ::testing::Values(std::int64_t{2147483648},   // 2038-01-19 03:14:08
                                           std::int64_t{4102444800},   // 2100-01-01
                                           std::int64_t{253402000000}  // late in 9999
                                           ));

// The calendar of the home scene at both ends of the clock's range, seen
// from the time zones furthest from UTC; under the sanitizers an overflow
// anywhere on the way fails the run.
TEST(DriverClockEdgesTest, HomeSceneLoadsAtTheEndsOfTheClockInAnyTimeZone) {
  for (const char* utc : {"0", "253402300799"}) {
    for (const char* tz : {"-1", "-720", "840"}) {
      SCOPED_TRACE(std::string(utc) + " " + tz);
      DriverSession session{DriverSession::Options{}};
      ::tests::ErrorLineGuard errors{session.headless().log};
      EXPECT_FALSE(Json::parse(session.Execute(std::string("clock utc ") + utc)).contains("error"));
      EXPECT_FALSE(Json::parse(session.Execute(std::string("clock tz ") + tz)).contains("error"));
      EXPECT_EQ(Json::parse(session.Execute("scene load HomeScene"))["scene"], "HomeScene");
      EXPECT_EQ(Json::parse(session.Execute("advance 1"))["frames"], 60);
    }
  }
}

}  // namespace
}  // namespace tritile
