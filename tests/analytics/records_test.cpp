/*
 * Checks the JSON text of the analytics records and the values worked out for them. A record is
 * built from the save and the clock, takes its base fields at that moment, has its own fields
 * filled in by the caller and is then turned into text by ToJson. The user properties are the
 * exception: Read fills them from the save, the clock and two levels passed in. Days and durations
 * are differences between the clock and times held in the save, so the tests set both before
 * making a record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "AnalyticsGame.h"
#include "analytics/ZentuvaReqDataBonusEnd.h"
#include "analytics/ZentuvaReqDataBonusStart.h"
#include "analytics/ZentuvaReqDataChallengeEnd.h"
#include "analytics/ZentuvaReqDataChallengeStart.h"
#include "analytics/ZentuvaReqDataCoinGet.h"
#include "analytics/ZentuvaReqDataCoinUse.h"
#include "analytics/ZentuvaReqDataItemGet.h"
#include "analytics/ZentuvaReqDataItemUse.h"
#include "analytics/ZentuvaReqDataLevelEnd.h"
#include "analytics/ZentuvaReqDataLevelStart.h"
#include "analytics/ZentuvaReqDataMinimap.h"
#include "analytics/ZentuvaReqDataPhotoWall.h"
#include "analytics/ZentuvaReqDataSwitchBg.h"
#include "analytics/ZentuvaReqDataSwitchTheme.h"
#include "analytics/ZentuvaReqDataUser.h"
#include "foundation/SaveKeys.h"

namespace tritile {
namespace {

using testing::AnalyticsGame;

using MakeJson = std::function<std::string(const SaveStore&, const engine::Clock&)>;

// Turns a record type and a function that fills its fields into one MakeJson, so that unrelated
// record types fit into the same table. Record is named by the caller and Fill is deduced.
template <class Record, class Fill>
MakeJson Make(Fill fill) {
  // Keeps its own copy of fill and builds the record only when called, so the table can be written
  // before the save and the clock are set.
  return [fill](const SaveStore& save, const engine::Clock& clock) {
    Record record(save, clock);
    fill(record);
    return record.ToJson();
  };
}

// One record type with sample values; type only labels a failure.
struct RecordCase {
  const char* type;
  MakeJson make;
  // The text after the three base fields.
  const char* ownFields;
};

// Compares the complete text, which fixes the field names, their order and the absence of blanks.
// Games and servers aside, a field added to a record fails here until its row is extended.
TEST(ZentuvaRecordTest, EveryRecordIsCompactJsonWithTheBaseFieldsFirst) {
  const RecordCase cases[] = {
      {"LevelStart", Make<ZentuvaReqDataLevelStart>([](auto& r) {
         r.g_level_id = 5;
         r.g_level_way = "new";
         r.g_background_id = 2;
         r.g_theme_id = 3;
       }),
       R"("g_level_id":5,"g_level_way":"new","g_background_id":2,"g_theme_id":3})"},
      {"LevelEnd", Make<ZentuvaReqDataLevelEnd>([](auto& r) {
         r.g_level_id = 5;
         r.g_level_result = "fail";
         r.g_level_time = 75;
         r.g_level_stars = 1;
         r.g_level_complete_percent = 66;
       }),
       R"("g_level_id":5,"g_level_result":"fail","g_level_time":75,"g_level_stars":1,)"
       R"("g_level_complete_percent":66})"},
      {"CoinGet", Make<ZentuvaReqDataCoinGet>([](auto& r) {
         r.g_coin_type = "coin";
         r.g_get_source = "game_win";
         r.g_get_count = 11;
       }),
       R"("g_coin_type":"coin","g_get_source":"game_win","g_get_count":11})"},
      {"CoinGet never set", Make<ZentuvaReqDataCoinGet>([](auto&) {}),
       R"("g_coin_type":"","g_get_source":"","g_get_count":0})"},
      {"CoinUse", Make<ZentuvaReqDataCoinUse>([](auto& r) {
         r.g_coin_type = "coin";
         r.g_use_type = "hint";
         r.g_use_count = 100;
       }),
       R"("g_coin_type":"coin","g_use_type":"hint","g_use_count":100})"},
      {"ItemGet", Make<ZentuvaReqDataItemGet>([](auto& r) {
         r.g_item_type = "shuffle";
         r.g_get_source = "daily_reward";
         r.g_get_count = 3;
       }),
       R"("g_item_type":"shuffle","g_get_source":"daily_reward","g_get_count":3})"},
      {"ItemUse", Make<ZentuvaReqDataItemUse>([](auto& r) {
         r.g_item_type = "undo";
         r.g_level_id = 9;
       }),
       R"("g_item_type":"undo","g_level_id":9})"},
      {"BonusStart", Make<ZentuvaReqDataBonusStart>([](auto& r) {
         r.g_level_id = 9;
         r.g_background_id = 4;
         r.g_theme_id = 6;
       }),
       R"("g_level_id":9,"g_background_id":4,"g_theme_id":6})"},
      {"BonusEnd", Make<ZentuvaReqDataBonusEnd>([](auto& r) {
         r.g_level_id = 9;
         r.g_bonus_result = "success";
         r.g_bonus_best = 120;
         r.g_bonus_coin = 37;
       }),
       R"("g_level_id":9,"g_bonus_result":"success","g_bonus_best":120,"g_bonus_coin":37})"},
      {"ChallengeStart", Make<ZentuvaReqDataChallengeStart>([](auto& r) {
         r.g_challenge_id = 2;
         r.g_coin_count = 450;
         r.g_level_id = 14;
         r.g_background_id = 1;
         r.g_theme_id = 8;
       }),
       R"("g_challenge_id":2,"g_coin_count":450,"g_level_id":14,"g_background_id":1,)"
       R"("g_theme_id":8})"},
      {"ChallengeEnd", Make<ZentuvaReqDataChallengeEnd>([](auto& r) {
         r.g_challenge_id = 3;
         r.g_challenge_result = "fail_retry";
         r.g_level_id = 14;
       }),
       R"("g_challenge_id":3,"g_challenge_result":"fail_retry","g_level_id":14})"},
      {"Minimap", Make<ZentuvaReqDataMinimap>([](auto& r) { r.g_level_id = 14; }),
       R"("g_level_id":14})"},
      {"PhotoWall", Make<ZentuvaReqDataPhotoWall>([](auto& r) {
         r.g_level_id = 14;
         r.g_photowall_source = "game";
       }),
       R"("g_level_id":14,"g_photowall_source":"game"})"},
      {"SwitchBg", Make<ZentuvaReqDataSwitchBg>([](auto& r) {
         r.g_bg_id = 7;
         r.g_switch_type = "off";
       }),
       R"("g_bg_id":7,"g_switch_type":"off"})"},
      {"SwitchTheme", Make<ZentuvaReqDataSwitchTheme>([](auto& r) {
         r.g_theme_id = 8;
         r.g_switch_type = "on";
       }),
       R"("g_theme_id":8,"g_switch_type":"on"})"},
  };
  // A single game serves all rows, since making a record leaves these expected base values as they
  // are.
  AnalyticsGame game;
  game.save.SetInt(keys::HighestLevel, 12);
  // 3 * 86400 + 5 s is three whole days, hence g_retention_day 3.
  game.AtAge(3 * 86400 + 5);
  // Ends in a comma and stays open; each row's ownFields continues it and brings the closing
  // brace.
  const std::string base = R"({"g_max_level":12,"g_retention_day":3,"g_register_version":"8.3.3",)";
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.make(game.save, game.headless.clock), base + c.ownFields);
  }
}

TEST(ZentuvaRecordTest, BaseFieldsDescribeThePlayerWhenTheRecordIsMade) {
  AnalyticsGame game;
  game.save.SetInt(keys::HighestLevel, 4);
  game.AtAge(86399);
  // Made one second before the first day is over, with level 4 as the highest.
  ZentuvaReqDataMinimap record(game.save, game.headless.clock);
  record.g_level_id = 4;
  // Both sources change after the record was made. The text must still say level 4 and day 0, so
  // ToJson may not read the save or the clock again.
  game.save.SetInt(keys::HighestLevel, 5);
  game.AtAge(86400);
  EXPECT_EQ(record.ToJson(),
            R"({"g_max_level":4,"g_retention_day":0,"g_register_version":"8.3.3","g_level_id":4})");
}

// The day is the age divided by 86400 and rounded down: 172799 s is still day 1, and 2505600 s is
// exactly day 29.
TEST(ZentuvaRecordTest, RetentionDayCountsWholeUtcDaysSinceTheFirstStart) {
  struct Case {
    std::int64_t age;
    // Shifts only the player's local time; the UTC time set through AtAge stays the same.
    int localOffsetMinutes;
    std::int32_t day;
  };
  const Case cases[] = {
      {0, 0, 0},
      {86399, 0, 0},
      {86400, 0, 1},
      {172799, 0, 1},
      {172800, 0, 2},
      {2505600, 0, 29},
      // A local midnight in between does not start a retention day.
      {86399, 13 * 60, 0},
      {86399, -11 * 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "age " << c.age << " offset " << c.localOffsetMinutes);
    AnalyticsGame game;
    game.headless.clock.SetLocalOffsetMinutes(c.localOffsetMinutes);
    game.AtAge(c.age);
    EXPECT_EQ(ZentuvaReqDataMinimap(game.save, game.headless.clock).g_retention_day, c.day);
    // The user properties carry a retention day of their own, which has to agree with the one in
    // the records. The two levels passed have no bearing on it.
    EXPECT_EQ(ZentuvaReqDataUser::Read(game.save, game.headless.clock, 1, 1).g_retention_day,
              c.day);
  }
}

TEST(ZentuvaRecordTest, UserPropertiesComeFromTheSaveAndTheLevelBeingStarted) {
  AnalyticsGame game;
  game.save.SetInt(keys::Coins, 250);
  // A count of zero has to appear as 0 and not be taken for a missing value.
  game.save.SetInt(keys::UndoCount, 0);
  game.save.SetInt(keys::HintCount, 5);
  game.save.SetString(keys::DayNightMode, "Night");
  // The version of the first start, not the running build.
  game.save.SetString(keys::userRegisterVersion, "8.2.0");
  game.AtAge(2 * 86400 + 1);
  // The levels 31 and 40 are the arguments, not values from the save. The shuffle count of 3 is
  // not set above: a new game already has it.
  EXPECT_EQ(ZentuvaReqDataUser::Read(game.save, game.headless.clock, 31, 40).ToJson(),
            R"({"g_retention_day":2,"g_register_version":"8.2.0","g_user_current_item_undo":0,)"
            R"("g_user_current_item_hint":5,"g_user_current_item_shuffle":3,)"
            R"("g_user_current_coin":250,"g_level_id":31,"g_user_max_level":40,)"
            R"("g_daynight_mode":"Night"})");
}

TEST(ZentuvaRecordTest, ASavedTextThatIsNotUtf8IsSentReplacedInsteadOfThrowing) {
  AnalyticsGame game;
  // The byte FF cannot occur in valid UTF-8, and nlohmann's dump throws on such text unless told
  // to replace or ignore it.
  game.save.SetString(keys::DayNightMode, "Ni\xffght");
  // Declared outside the macro, whose statement runs in a block of its own.
  std::string json;
  ASSERT_NO_THROW(json = ZentuvaReqDataUser::Read(game.save, game.headless.clock, 1, 1).ToJson());
  // EF BF BD is the UTF-8 form of the replacement character U+FFFD. It stands in an ordinary
  // literal between the raw ones, because a raw literal would keep the escapes as plain
  // characters.
  EXPECT_NE(json.find(R"("g_daynight_mode":"Ni)"
                      "\xEF\xBF\xBD"
                      R"(ght"})"),
            std::string::npos)
      << json;
}

TEST(ZentuvaRecordTest, LevelEndCompletePercentRoundsDown) {
  struct Case {
    std::int32_t levelTiles;
    std::int32_t tilesLeft;
    std::int32_t percent;
  };
  // With 30 of 90 tiles left, 60 * 100 / 90 gives 66.67 and is sent as 66. A level of no tiles
  // gives 0 instead of dividing by zero.
  const Case cases[] = {{90, 30, 66}, {90, 0, 100}, {90, 90, 0}, {3, 1, 66}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.levelTiles << " tiles, " << c.tilesLeft << " left");
    EXPECT_EQ(ZentuvaReqDataLevelEnd::CompletePercent(c.levelTiles, c.tilesLeft), c.percent);
  }
}

TEST(ZentuvaRecordTest, LevelEndTimeIsSecondsSinceTheSavedLevelStart) {
  AnalyticsGame game;
  // The level starts 100 s after the first start and the clock is set to 175 s after it, which
  // leaves 75 s.
  game.save.SetInt(keys::levelStartTime, AnalyticsGame::kFirstOpen + 100);
  game.AtAge(175);
  EXPECT_EQ(ZentuvaReqDataLevelEnd::LevelTime(game.save, game.headless.clock), 75);
}

// Times in the records are whole 64-bit seconds and days: past 2038 they
// go on counting, and a save holding any 64-bit time cannot make them wrap.
TEST(ZentuvaRecordTest, TimeFieldsAreSixtyFourBitAndSaturateOnHostileSaves) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();  // saturates to kMax
  struct Case {
    // All in seconds except retentionDay, which is in whole days.
    std::int64_t now, firstOpen, levelStart, retentionDay, levelTime;
  };
  // The second row crosses the signed 32-bit limit by one second: 30 days and 1 s since the first
  // start, 1 s in the level. In the third, now minus kMin does not fit into 64 bits and stops at
  // kMax. In the last, 0 - kMax still fits, so the results are negative, with the day rounded
  // towards zero.
  const Case cases[] = {
      {4102444800 + 86400 * 400, 4102444800, 4102444800, 400, 86400 * 400},
      {2147483648, 2147483647 - 86400 * 30, 2147483647, 30, 1},
      {253402300799, kMin, kMin, kMax / 86400, kMax},
      {0, kMax, kMax, -kMax / 86400, -kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "now " << c.now << ", first open " << c.firstOpen);
    AnalyticsGame game;
    // The clock takes a double, which holds whole numbers exactly up to 2^53; the times used here
    // are far below that.
    game.headless.clock.SetUtcTime(static_cast<double>(c.now));
    // Overwrites the first start that the game wrote when it was made, so it has to come after the
    // constructor and before the record.
    game.save.SetInt(keys::userFirstOpenTimestamp, c.firstOpen);
    game.save.SetInt(keys::levelStartTime, c.levelStart);
    const ZentuvaReqDataLevelEnd record(game.save, game.headless.clock);
    EXPECT_EQ(record.g_retention_day, c.retentionDay);
    EXPECT_EQ(ZentuvaReqDataLevelEnd::LevelTime(game.save, game.headless.clock), c.levelTime);
    // Looks for the digits in the text as well, since a value cut to 32 bits on the way into the
    // JSON would not show in the field itself.
    EXPECT_NE(record.ToJson().find("\"g_retention_day\":" + std::to_string(c.retentionDay)),
              std::string::npos);
  }
}

}  // namespace
}  // namespace tritile
