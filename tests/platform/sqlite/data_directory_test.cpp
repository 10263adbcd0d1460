/*
 * Checks which data folder is chosen for different settings of XDG_DATA_HOME, and that the folder
 * exists afterwards. Each case points HOME and XDG_DATA_HOME into its own temp folder through
 * guards that restore the old values, so the user's real home is not touched.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/sqlite/DataDirectory.h"
#include "support/TempFolder.h"

namespace {

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* variable, std::optional<std::string> value) : name(variable) {
    // The text is copied because a later setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) previous = old;
    Apply(value);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  // An empty optional here means the variable was not set before, so it is unset again rather than
  // left as an empty text.
  ~ScopedEnv() { Apply(previous); }

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name;
  std::optional<std::string> previous;
};

struct DirectoryCase {
  const char* what;
  // Relative to the temp folder; nullopt leaves the variable unset.
  std::optional<std::string> xdgDataHome;
  std::string expected;
};

TEST(DataDirectoryTest, FollowsXdgDataHomeOrFallsBackToTheHomeFolderAndCreatesIt) {
  const DirectoryCase cases[] = {
      {"absolute XDG_DATA_HOME", "xdg", "xdg/tritile"},
      {"unset XDG_DATA_HOME", std::nullopt, "home/.local/share/tritile"},
      {"empty XDG_DATA_HOME", "", "home/.local/share/tritile"},
      {"relative XDG_DATA_HOME is ignored", "relative/xdg", "home/.local/share/tritile"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.what);
    tests::TempFolder temp;
    std::optional<std::string> xdg = testCase.xdgDataHome;
    // "xdg" becomes an absolute path in the temp folder, while the empty and relative values must
    // reach the code unchanged.
    if (xdg && !xdg->empty() && !xdg->starts_with("relative")) xdg = (temp.path() / *xdg).string();
    ScopedEnv home("HOME", (temp.path() / "home").string());
    ScopedEnv data("XDG_DATA_HOME", xdg);

    const auto directory = tritile::platform::DefaultDataDirectory();

    EXPECT_EQ(directory, temp.path() / testCase.expected);
    EXPECT_TRUE(std::filesystem::is_directory(directory));
  }
}

}  // namespace
