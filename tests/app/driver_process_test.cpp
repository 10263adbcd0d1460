// Drives the real executable through a pipe, as a bug report would.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sqlite/SaveFileHelpers.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::json;

// Runs one driver process with the input as its stdin and returns its output lines as JSON. The
// shell sees args as they stand, so a caller does its own quoting. exitCode becomes -1 when the
// process did not exit normally, and stays untouched if popen fails.
std::vector<Json> RunDriver(const std::string& args, const std::string& input,
                            int* exitCode = nullptr) {
  const tests::TempFolder folder;
  const auto script = folder.path() / "input.txt";
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // driver opens it.
  std::ofstream(script) << input;
  std::string command = std::string(TRITILE_DRIVE_EXE) + " " + args + " < " + script.string();
  std::vector<Json> answers;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return answers;
  std::array<char, 65536> buffer{};
  std::string output;
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(output);
  // A line that is not JSON makes parse throw, which fails the calling test.
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  return answers;
}

TEST(DriverProcess, AnswersOneJsonLinePerCommandAndEndsAtEndOfInput) {
  auto answers = RunDriver("--seed 7", "scene load HomeScene\nstore get Coins\nbogus\nscene name\n");
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["scene"], "HomeScene");
  EXPECT_EQ(answers[1]["value"], 100);
  EXPECT_TRUE(answers[2].contains("error"));
  EXPECT_EQ(answers[3]["scene"], "HomeScene");
}

TEST(DriverProcess, DataDirKeepsProgressAcrossRuns) {
  const tests::TempFolder folder;
  const auto dir = folder.path() / "data";
  auto first = RunDriver("--data-dir " + dir.string(), "store set Coins int 321\nquit\nstore set Coins int 1\n");
  ASSERT_EQ(first.size(), 2u) << "nothing after quit runs";
  auto second = RunDriver("--data-dir " + dir.string(), "store get Coins\n");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["value"], 321);
}

TEST(DriverProcess, AnEmptyDataFolderNameIsRefused) {
  int exitCode = 0;
  // The shell turns '' into an empty argument, so the option is present but names nothing.
  auto answers = RunDriver("--data-dir ''", "store set Coins int 1\n", &exitCode);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(exitCode, 2);
}

TEST(DriverProcess, ProgressLostAtTheEndMakesTheExitCodeOne) {
  const tests::TempFolder folder;
  const auto dir = folder.path() / "data";
  int exitCode = -1;
  RunDriver("--data-dir " + dir.string(), "store set Coins int 1\n", &exitCode);
  EXPECT_EQ(exitCode, 0);

  // BEGIN IMMEDIATE takes SQLite's write lock but leaves reading open, so the second run can still
  // load the save and fails when it has to write.
  tests::RawDatabase other(dir / "save.db");
  ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);  // another program holds the file
  auto answers = RunDriver("--data-dir " + dir.string(), "store set Coins int 2\n", &exitCode);
  // The command is answered as usual; the loss shows in the exit code, and the file keeps the 1 of
  // the first run.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(exitCode, 1);
  ASSERT_EQ(other.Execute("COMMIT"), SQLITE_OK);
  EXPECT_EQ(other.QueryText("SELECT value FROM entries WHERE name = 'Coins'"), "1");
}

}  // namespace
