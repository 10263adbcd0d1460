#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/LaunchOptions.h"

namespace tritile {
namespace {

struct BadLaunch {
  std::vector<std::string> args;
  const char* errorHolds;
};

TEST(LaunchOptionsTest, BadCommandLinesComeBackAsErrorsNamingTheProblem) {
  const BadLaunch cases[] = {
      // An empty name would put the save, log and analytics into the current folder.
      {{"--data-dir", ""}, "--data-dir needs a folder name"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--seed", "0x10"}, "bad seed"},
      {{"--level", "5"}, "--scene and --level go with --screenshot"},
  };
  for (const BadLaunch& bad : cases) {
    LaunchOptions options;
    const auto error = LaunchOptions::Parse(bad.args, options);
    ASSERT_TRUE(error) << bad.errorHolds;
    EXPECT_NE(error->find(bad.errorHolds), std::string::npos) << *error;
  }
  LaunchOptions options;
  EXPECT_FALSE(LaunchOptions::Parse({"--data-dir", "saves"}, options));
  EXPECT_EQ(options.dataDir, "saves");
}

}  // namespace
}  // namespace tritile
