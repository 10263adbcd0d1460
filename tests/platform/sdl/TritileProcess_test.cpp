/*
 * Runs the built game as a separate process and judges it by its exit status, its printed output
 * and the picture it writes. Each test builds a shell command, often with the display variables
 * removed, and hands it to one helper that waits for the end and collects everything said. The
 * statuses expected are 0 for success, 1 when the game cannot run as asked and 2 for bad options.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

struct Result {
  int status;
  std::string output;
};

// Standard error is merged into the output, so messages are found whichever stream they use. The
// status stays -1 when the pipe cannot be opened or the command did not exit normally, which
// matches none of the statuses expected below.
Result RunCommand(const std::string& command) {
  Result r{-1, {}};
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  // A line longer than 511 characters arrives in several pieces, which the appending joins again.
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
  int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(TritileProcessTest, ScreenshotModeWritesAPortraitPngOfTheLevel) {
  auto file = std::filesystem::path(TRITILE_BINARY_DIR) / "tests" / "tritile_process_level7.png";
  // A picture left by an earlier run would otherwise pass for this one's.
  std::filesystem::remove(file);
  Result r = RunCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + TRITILE_GAME_EXE + " --screenshot " +
                 file.string() + " --level 7 --after 0.5 --lang ko");
  ASSERT_EQ(r.status, 0) << r.output;
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);
}

TEST(TritileProcessTest, WithoutADisplayItSaysHowToPlayInOneLine) {
  Result r = RunCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + TRITILE_GAME_EXE);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("xvfb-run ./play"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--screenshot"), std::string::npos) << r.output;
  // The first line break must also be the last character, which means exactly one line.
  EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
}

TEST(TritileProcessTest, BadOptionsAreRefusedWithTheUsage) {
  for (const char* args : {"--lang xx", "--level 0", "--after -1", "--scene GameScene", "--renderer gpu", "--bogus"}) {
    Result r = RunCommand(std::string(TRITILE_GAME_EXE) + " " + args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.output.find("Usage: tritile"), std::string::npos) << args;
  }
}

// A picture taken without the game's data would not be the game's: the
// screenshot mode says what is missing on standard error and fails.
TEST(TritileProcessTest, ScreenshotModeFailsClearlyWhenItsDataCannotLoad) {
  const auto folder = std::filesystem::path(TRITILE_BINARY_DIR) / "tests" / "tritile_process_no_levels";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Copying all the data and then taking away one file makes levels.txt the only thing that can be
  // missed.
  std::filesystem::copy(TRITILE_SOURCE_DIR "/data", folder, std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder / "levels.txt");
  const auto file = std::filesystem::path(TRITILE_BINARY_DIR) / "tests" / "tritile_process_nodata.png";
  const struct {
    std::string dataDir;
    std::string said;
  } cases[] = {
      {"/nonexistent/tritile-data", "the data folder /nonexistent/tritile-data does not exist"},
      {folder.string(), (folder / "levels.txt").string() + ": missing"},
  };
  for (const auto& c : cases) {
    // Both cases use the same picture path, so it is cleared each time for the check that nothing
    // was written.
    std::filesystem::remove(file);
    Result r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY TRITILE_DATA_DIR=" + c.dataDir + " " +
                          TRITILE_GAME_EXE + " --screenshot " + file.string() + " --level 5 --after 0");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.dataDir;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
