// What a player sees in the first frame of a scene: the texts the scene's
// controllers write when they start, never the builders' placeholders.
#include <gtest/gtest.h>

#include "app/game/ScreenshotSession.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/OffscreenSdlSuite.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

struct FirstFrame {
  const char* name;
  std::optional<int> level;  // none: the home scene
  const char* path;
  const char* shows;
};

void PrintTo(const FirstFrame& f, std::ostream* os) { *os << f.name; }

using FirstFrameTest = tests::OffscreenSdlSuite<FirstFrame>;

// A save at level 321, and the first picture taken as the window takes it.
TEST_P(FirstFrameTest, ShowsTheRealLevelNumber) {
  tests::TempFolder folder;
  {
    auto opened = platform::SqliteStore::OpenInDirectory(folder.path());
    ASSERT_TRUE(opened.store);
    SaveStore save(*opened.store);
    save.SetInt(keys::HighestLevel, 321);
    save.SetInt(keys::CurrentLevel, 321);
    opened.store->Commit();
  }
  LaunchOptions options;
  options.lang = "en";
  options.seed = 7;
  options.dataDir = folder.path();
  options.afterSeconds = 0;
  options.level = GetParam().level;
  std::string error;
  auto session = ScreenshotSession::Create(options, error);
  ASSERT_TRUE(session) << error;
  session->Run();
  engine::GameObject* label = session->world().Find(GetParam().path);
  ASSERT_NE(label, nullptr) << GetParam().path;
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstFrameTest,
                         ::testing::Values(FirstFrame{"home", std::nullopt, "Canvas/StartButton/Normal/Label", "Lv. 321"},
                                           FirstFrame{"level", 321, "Canvas/TopBar/LevelCaption", "Level: 321"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tritile
