/*
 * Runs argument lists through LaunchOptions::Parse and checks both of its results: the optional
 * error text it returns and the options it fills in through the reference. A refused list must
 * return an error holding a given phrase; an accepted one returns no error, and its parsed fields
 * are then compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/LaunchOptions.h"

namespace tritile {
namespace {

struct BadLaunch {
  std::vector<std::string> args;
  // A phrase the error must contain; the wording around it may change.
  const char* errorHolds;
};

TEST(LaunchOptionsTest, BadCommandLinesComeBackAsErrorsNamingTheProblem) {
  const BadLaunch cases[] = {
      // An empty name would put the save, log and analytics into the current folder.
      {{"--data-dir", ""}, "--data-dir needs a folder name"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--seed", "0x10"}, "bad seed"},
      {{"--scene", "GameScene"}, "--scene goes with --screenshot"},
      {{"--renderer", "opengl"}, "--renderer is software or accelerated, not opengl"},
      {{"--renderer"}, "--renderer needs a value"},
  };
  for (const BadLaunch& bad : cases) {
    LaunchOptions options;
    const auto error = LaunchOptions::Parse(bad.args, options);
    // Ends the test if a bad list is accepted, since the next check dereferences the error.
    ASSERT_TRUE(error) << bad.errorHolds;
    EXPECT_NE(error->find(bad.errorHolds), std::string::npos) << *error;
  }
  LaunchOptions options;
  EXPECT_FALSE(LaunchOptions::Parse({"--data-dir", "saves"}, options));
  EXPECT_EQ(options.dataDir, "saves");
  EXPECT_FALSE(options.renderer) << "unforced, the machine decides";
}

// The window opens a level directly and draws with the renderer asked for.
TEST(LaunchOptionsTest, TheWindowTakesALevelAndARenderer) {
  LaunchOptions options;
  ASSERT_FALSE(LaunchOptions::Parse({"--level", "321", "--renderer", "software"}, options));
  EXPECT_EQ(options.level, 321);
  EXPECT_EQ(options.renderer, platform::RendererKind::software);
  // The options still hold software from the parse above, so this one has to overwrite it.
  ASSERT_FALSE(LaunchOptions::Parse({"--renderer", "accelerated"}, options));
  EXPECT_EQ(options.renderer, platform::RendererKind::accelerated);
}

}  // namespace
}  // namespace tritile
