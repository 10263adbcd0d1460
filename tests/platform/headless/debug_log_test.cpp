/*
 * Exercises two debug logs: one appends lines to a file and can echo them to stderr, the other
 * holds lines in memory until a reader takes them. The file tests work in a temporary folder and
 * read the file back while the log is still open. The memory tests mix writes and takes, then
 * write far past the kept limit to see what stays and what is counted as dropped.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/FileDebugLog.h"
#include "platform/headless/MemoryDebugLog.h"
#include "support/TempFolder.h"

namespace tritile::platform {
namespace {

using Lines = std::vector<std::string>;

// The descriptor of this process that has the file open, or -1.
int OpenDescriptorOf(const std::filesystem::path& file) {
  // Linux lists each open descriptor here as a symlink named by its number, so the name converts
  // straight to the result. A link that cannot be read yields an empty path, which matches no
  // file.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) == file)
      return std::stoi(entry.path().filename());
  }
  return -1;
}

// A web page or mail program started from the game must not inherit the log.
TEST(FileDebugLogTest, TheLogFileIsClosedInProgramsTheGameStarts) {
  tests::TempFolder folder;
  FileDebugLog log(folder.File("tritile.log"), false);
  const int descriptor = OpenDescriptorOf(folder.path() / "tritile.log");
  ASSERT_NE(descriptor, -1);
  // The flag makes the kernel close the descriptor at exec; a plain fork would still share it.
  EXPECT_TRUE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
}

TEST(MemoryDebugLogTest, TakeNewLinesReturnsOnlyWhatCameSinceTheLastTakeAndForgetsIt) {
  MemoryDebugLog log;
  EXPECT_TRUE(log.TakeNewLines().empty());
  log.WriteLine("[8.1] HideBanner()");
  log.WriteLine("two");
  EXPECT_EQ(log.lines(), (Lines{"[8.1] HideBanner()", "two"}));
  EXPECT_EQ(log.TakeNewLines(), (Lines{"[8.1] HideBanner()", "two"}));
  EXPECT_TRUE(log.lines().empty()) << "a line taken is forgotten";
  EXPECT_TRUE(log.TakeNewLines().empty());
  log.WriteLine("three");
  EXPECT_EQ(log.TakeNewLines(), (Lines{"three"}));
  // Taking lines does not lower this count: 2 + 1 = 3.
  EXPECT_EQ(log.written(), 3u);

  log.Clear();
  log.WriteLine("four");
  EXPECT_EQ(log.TakeNewLines(), (Lines{"four"}));
}

// Nobody reading it, the log keeps its latest lines only, and says how many
// went (errors apart, so a test guard can still fail on them).
TEST(MemoryDebugLogTest, UnreadLinesBeyondTheLimitAreDroppedOldestFirst) {
  MemoryDebugLog log;
  const std::size_t total = 5 * MemoryDebugLog::kKeptLines;
  for (std::size_t i = 0; i < total; ++i) {
    // The error is written second, so it is surely among the dropped lines: at most 2 of every 5
    // stay.
    log.WriteLine(i == 1 ? "[Error] early" : "line " + std::to_string(i));
    // The log may grow to twice the limit before it trims, so the bound here is not kKeptLines
    // itself.
    ASSERT_LE(log.lines().size(), 2 * MemoryDebugLog::kKeptLines);
  }
  EXPECT_GE(log.lines().size(), MemoryDebugLog::kKeptLines);
  EXPECT_EQ(log.lines().back(), "line " + std::to_string(total - 1));
  EXPECT_EQ(log.written(), total);
  EXPECT_EQ(log.droppedSinceTaken(), total - log.lines().size());
  EXPECT_EQ(log.droppedErrorLines(), 1u);
  const Lines taken = log.TakeNewLines();
  // What remains is an unbroken tail, so with n lines taken the first is number total - n.
  EXPECT_EQ(taken.front(), "line " + std::to_string(total - taken.size()));
  EXPECT_EQ(log.droppedSinceTaken(), 0u);
}

TEST(FileDebugLogTest, AppendsLinesThatAreOnDiskAtOnce) {
  tests::TempFolder folder;
  const std::string path = folder.File("debug.log");
  {
    FileDebugLog log(path, false);
    ASSERT_TRUE(log.IsFileOpen());
    log.WriteLine("[Zentuva] 开始上报数据");
    EXPECT_EQ(tests::TempFolder::Read(path), "[Zentuva] 开始上报数据\n");
  }
  FileDebugLog again(path, false);
  again.WriteLine("second run");
  EXPECT_EQ(tests::TempFolder::Read(path), "[Zentuva] 开始上报数据\nsecond run\n");
}

TEST(FileDebugLogTest, EchoesToStderrAndSurvivesAFileItCannotOpen) {
  tests::TempFolder folder;
  FileDebugLog log(folder.File("missing/debug.log"), true);
  EXPECT_FALSE(log.IsFileOpen());
  // Capture starts after the constructor, so only what WriteLine prints is compared.
  testing::internal::CaptureStderr();
  log.WriteLine("still heard");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "still heard\n");
}

}  // namespace
}  // namespace tritile::platform
