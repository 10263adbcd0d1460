#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "platform/headless/FileAnalyticsBridge.h"
#include "platform/headless/RecordingAnalyticsBridge.h"

namespace tritile::platform {
namespace {

// getline yields no extra empty line after a closing newline, so the size is the number of lines
// written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(FileAnalyticsBridgeTest, EachCallAppendsOneCompactJsonLine) {
  tests::TempFolder folder;
  const std::string path = folder.File("analytics.jsonl");
  // Quotes, a backslash escape and non-ASCII text inside the record show that it survives being
  // escaped a second time as a JSON string.
  const std::string record =
      R"({"g_max_level":12,"g_coin_type":"coin","note":"a \"quoted\" 开始"})";
  {
    FileAnalyticsBridge bridge(path);
    bridge.SendEvent("g_coin_get", record);
  }
  FileAnalyticsBridge bridge(path);  // a later run appends
  bridge.SendAttributionEvent("af_session_1");
  bridge.SendSecondAnalyticsEvent("af_level1");
  bridge.SetUserProperties(R"({"g_level_id":3})");

  const std::vector<std::string> lines = Lines(tests::TempFolder::Read(path));
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // Parsing and dumping again gives the same text only if the line had no spare spaces. It takes
    // ordered_json, since plain json sorts its keys and would put "data" before "event".
    EXPECT_EQ(nlohmann::ordered_json::parse(line).dump(), line) << "not compact: " << line;
  }
  // The data is compared as a string: the record is stored as the text it came in, not as a nested
  // object.
  EXPECT_EQ(nlohmann::json::parse(lines[0]),
            (nlohmann::json{{"call", "SendEvent"}, {"event", "g_coin_get"}, {"data", record}}));
  EXPECT_EQ(nlohmann::json::parse(lines[1]),
            (nlohmann::json{{"call", "SendAttributionEvent"}, {"event", "af_session_1"}}));
  EXPECT_EQ(nlohmann::json::parse(lines[2]),
            (nlohmann::json{{"call", "SendSecondAnalyticsEvent"}, {"event", "af_level1"}}));
  EXPECT_EQ(nlohmann::json::parse(lines[3]),
            (nlohmann::json{{"call", "SetUserProperties"}, {"data", R"({"g_level_id":3})"}}));
}

TEST(FileAnalyticsBridgeTest, InvalidUtf8IsWrittenReplacedNotLost) {
  tests::TempFolder folder;
  const std::string path = folder.File("analytics.jsonl");
  FileAnalyticsBridge bridge(path);
  // The byte 0xFF cannot occur in UTF-8, and the JSON library's dump throws on it by default. Here
  // it has to come out as U+FFFD, the three bytes EF BF BD.
  bridge.SendEvent("bad\xff", "{}");
  const auto line = nlohmann::json::parse(Lines(tests::TempFolder::Read(path)).at(0));
  EXPECT_EQ(line["event"], "bad\xEF\xBF\xBD");
}

TEST(FileAnalyticsBridgeTest, AnUnwritableFileMakesEveryCallThrow) {
  tests::TempFolder folder;
  // A folder where the file should be, and a file under a missing folder.
  std::filesystem::create_directory(folder.File("analytics.jsonl"));
  for (const std::string& path :
       {folder.File("analytics.jsonl"), folder.File("missing/analytics.jsonl")}) {
    SCOPED_TRACE(path);
    // Building the bridge on a bad path must not throw; the error belongs to each call.
    FileAnalyticsBridge bridge(path);
    EXPECT_THROW(bridge.SendEvent("g_level_start", "{}"), std::runtime_error);
    EXPECT_THROW(bridge.SendAttributionEvent("af_start"), std::runtime_error);
    EXPECT_THROW(bridge.SendSecondAnalyticsEvent("af_level1"), std::runtime_error);
    EXPECT_THROW(bridge.SetUserProperties("{}"), std::runtime_error);
  }
}

TEST(RecordingAnalyticsBridgeTest, KeepsCallsInOrderAndFailsOnRequest) {
  using Call = RecordingAnalyticsBridge::Call;
  RecordingAnalyticsBridge bridge;
  bridge.SendEvent("g_level_start", R"({"g_level_id":1})");
  bridge.SendAttributionEvent("af_level1");
  bridge.SendSecondAnalyticsEvent("af_level1");
  bridge.SetUserProperties(R"({"g_user_current_coin":100})");
  bridge.SendAttributionEvent("af_pass_lv_7_day_1");

  ASSERT_EQ(bridge.records().size(), 5u);
  EXPECT_EQ(bridge.records()[0].jsonData, R"({"g_level_id":1})");
  EXPECT_EQ(bridge.records()[3].call, Call::SetUserProperties);
  EXPECT_EQ(bridge.records()[3].eventName, "");
  // The names are filtered by call: "af_level1" was also sent as a second analytics event and
  // still appears once.
  EXPECT_EQ(bridge.EventNames(Call::SendAttributionEvent),
            (std::vector<std::string>{"af_level1", "af_pass_lv_7_day_1"}));

  bridge.FailWith("no bridge class");
  try {
    bridge.SendEvent("g_level_end", "{}");
    FAIL() << "expected a throw";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "no bridge class");
  }
  EXPECT_THROW(bridge.SetUserProperties("{}"), std::runtime_error);
  // The two calls that threw left no record, so there are still five.
  EXPECT_EQ(bridge.records().size(), 5u);
  bridge.StopFailing();
  bridge.SendAttributionEvent("af_start");
  EXPECT_EQ(bridge.records().size(), 6u);
}

TEST(RecordingAnalyticsBridgeTest, KeepsTheLatestCallsOnlyInALongRun) {
  RecordingAnalyticsBridge bridge;
  const std::size_t total = 5 * RecordingAnalyticsBridge::kKeptRecords;
  for (std::size_t i = 0; i < total; ++i) bridge.SendEvent("g_level_start", std::to_string(i));
  // The list may grow to twice the kept number before old records go, so its size is checked as a
  // range.
  EXPECT_LE(bridge.records().size(), 2 * RecordingAnalyticsBridge::kKeptRecords);
  EXPECT_GE(bridge.records().size(), RecordingAnalyticsBridge::kKeptRecords);
  EXPECT_EQ(bridge.records().back().jsonData, std::to_string(total - 1));
  // The first record must follow from the size, which shows that only the oldest went: with 150
  // left of 500 calls it would be number 350.
  EXPECT_EQ(bridge.records().front().jsonData, std::to_string(total - bridge.records().size()));
}

}  // namespace
}  // namespace tritile::platform
