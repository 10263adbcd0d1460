// The tutorial pictures take on the level's tile theme: every fruit becomes
// a picture of that theme, equal tiles stay equal and different ones stay
// different, so a page still shows a group of three as three alike.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "level/TileThemes.h"
#include "platform/headless/HeadlessServices.h"
#include "tutorials/TutorialPictures.h"

namespace tritile::testing {
namespace {

using engine::GameObject;

// The picture of every tile in the subtree, by the tile's place in it.
void TilePictures(const GameObject& object, std::vector<std::string>& sprites) {
  for (int i = 0; i < object.childCount(); ++i) TilePictures(*object.GetChild(i), sprites);
  if (object.name() != "Picture") return;
  if (const auto* image = object.GetComponent<engine::Image>()) sprites.push_back(image->sprite());
}

TEST(TutorialPictures, EveryPageTakesOnTheLevelsThemeAndKeepsEqualTilesEqual) {
  TileThemes themes;
  ASSERT_TRUE(themes.LoadFile(std::string(TRITILE_SOURCE_DIR) + "/data/themes.txt").empty());
  const TileThemes::Theme& fruit = themes.ThemeOrFruit(1);
  platform::HeadlessServices services{7};
  engine::World world{services.services()};
  for (const TileThemes::Theme& theme : themes.themes()) {
    for (int type = 0; type <= static_cast<int>(TutorialsType::Puzzle); ++type) {
      SCOPED_TRACE(::testing::Message() << theme.name << ", picture " << type);
      GameObject& root = TutorialPictures::Build(world.CreateObject("Page"), "Picture",
                                                 static_cast<TutorialsType>(type));
      std::vector<std::string> before, after;
      TilePictures(root, before);
      TutorialPictures::UseTheme(root, fruit, theme);
      TilePictures(root, after);
      ASSERT_EQ(before.size(), after.size());

      std::set<std::string> themeSprites;
      for (const auto& picture : theme.pictures) themeSprites.insert(TileThemes::SpriteKey(theme, picture));
      std::map<std::string, std::string> becomes, came;
      for (std::size_t i = 0; i < before.size(); ++i) {
        if (!before[i].starts_with("pic/")) {
          EXPECT_EQ(after[i], before[i]) << "a special tile keeps its own picture";
          continue;
        }
        EXPECT_TRUE(themeSprites.contains(after[i])) << before[i] << " became " << after[i];
        // One fruit, one picture of the theme, and the other way round.
        EXPECT_EQ(becomes.emplace(before[i], after[i]).first->second, after[i]) << before[i];
        EXPECT_EQ(came.emplace(after[i], before[i]).first->second, before[i]) << after[i];
      }
    }
  }
}

}  // namespace
}  // namespace tritile::testing
