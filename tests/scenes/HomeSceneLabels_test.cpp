#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "presentation/localization/LanguageChoice.h"
#include "presentation/localization/LanguageOverride.h"
#include "scenes/GameSetup.h"

namespace tritile {
namespace {

// The start button's hard and super hard looks are hidden on a first start;
// their badges are translated with the rest, ready for when they show.
TEST(HomeSceneLabels, EveryLookOfTheStartButtonSpeaksThePlayersLanguage) {
  platform::HeadlessServices services{5};
  ::tests::ErrorLineGuard errors(services.log);
  engine::World world{services.services()};
  world.Emplace<LanguageOverride>(LanguageOverride{*LanguageChoice::LangIndexFromCode("fr")});
  SetUpGame(world);
  world.LoadScene("HomeScene");
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);

  struct Case {
    const char* path;
    const char* french;
    bool hidden;
  };
  const Case cases[] = {
      {"Canvas/StartButton/Normal/Label", "Commencer", false},
      {"Canvas/StartButton/Hard/Badge", "Difficile", true},
      {"Canvas/StartButton/SuperHard/Badge", "Très difficile", true},
  };
  for (const Case& c : cases) {
    engine::GameObject* object = world.Find(c.path);
    ASSERT_NE(object, nullptr) << c.path;
    EXPECT_EQ(object->activeInHierarchy(), !c.hidden) << c.path;
    EXPECT_EQ(object->GetComponent<engine::Text>()->text(), c.french) << c.path;
  }
}

}  // namespace
}  // namespace tritile
