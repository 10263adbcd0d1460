/*
 * Checks the arithmetic that splits a global level number into a city and a level within it, and
 * the way back, followed by the passing of trace lines to a log. Tables pin the borders and the
 * out-of-range input; a loop then proves that the two directions agree for every level in the
 * cities.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/DebugLog.h"
#include "foundation/GlobalVariables.h"

namespace {

using tritile::GlobalVariables;

struct LevelCase {
  std::int32_t global;
  std::int32_t city;
  std::int32_t local;
};

TEST(GlobalVariablesTest, GlobalLevelsMapToCityAndLocalNumber) {
  // City 1 holds levels 1 to 10 and city 2 holds 11 to 30, so 30 is level 20 of city 2 and 31
  // opens city 3. Numbers below 1 or above 810 fall to city 1 unchanged.
  const LevelCase cases[] = {
      {-5, 1, -5},  {0, 1, 0},     {1, 1, 1},     {10, 1, 10},     {11, 2, 1},
      {30, 2, 20},  {31, 3, 1},    {100, 4, 40},  {101, 5, 1},     {451, 10, 1},
      {721, 13, 1}, {810, 13, 90}, {811, 1, 811}, {1599, 1, 1599},
  };
  for (const auto& [global, city, local] : cases) {
    SCOPED_TRACE(global);
    EXPECT_EQ(GlobalVariables::GetCityIDFromGlobalLevelID(global), city);
    EXPECT_EQ(GlobalVariables::GetLocalLevelIDFromGlobalLevelID(global), local);
  }
}

TEST(GlobalVariablesTest, CityAndLocalNumberGiveTheGlobalLevelBack) {
  // The way back adds the sizes of all earlier cities: 11 is 10 + 1. Cities up to 1 add nothing,
  // and those past 13 add the full 810, so city 1000 with level 2 gives 812.
  const LevelCase cases[] = {
      {5, 0, 5},    {11, 2, 1},     {810, 13, 90},
      {1, 1, 1},    {3, -2, 3},     {811, 14, 1},  // 14 adds every city
      {811, 15, 1}, {812, 1000, 2},                // past the table: no read beyond it
  };
  for (const auto& [global, city, local] : cases) {
    SCOPED_TRACE(testing::Message() << "city " << city << " local " << local);
    EXPECT_EQ(GlobalVariables::LocalLevelIDToGlobleLevelID(city, local), global);
  }
  // Stops at 810 because from 811 on the local number is larger than city 1, which breaks the
  // upper bound checked here.
  for (std::int32_t level = 1; level <= 810; ++level) {
    const auto city = GlobalVariables::GetCityIDFromGlobalLevelID(level);
    const auto local = GlobalVariables::GetLocalLevelIDFromGlobalLevelID(level);
    ASSERT_GE(local, 1) << level;
    ASSERT_LE(local, GlobalVariables::cityMaxLevel[static_cast<std::size_t>(city)]) << level;
    ASSERT_EQ(GlobalVariables::LocalLevelIDToGlobleLevelID(city, local), level);
  }
}

class RecordingLog : public engine::DebugLog {
 public:
  // Copies the text, since the view need not stay valid after the call.
  void WriteLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

TEST(GlobalVariablesTest, TraceLinesReachTheDebugLogUnchanged) {
  RecordingLog log;
  const GlobalVariables variables(&log);
  variables.PrintZentuvaLog("[Zentuva] g_level_start : {\"level\":1}");
  variables.PrintZentuvaLog("[8.1] interstitial ready");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"[Zentuva] g_level_start : {\"level\":1}",
                                                 "[8.1] interstitial ready"}));

  // Without a log the line is dropped, and the call must not reach through a null pointer.
  const GlobalVariables withoutLog;
  withoutLog.PrintZentuvaLog("dropped");
}

}  // namespace
