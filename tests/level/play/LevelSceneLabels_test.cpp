#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "presentation/localization/LanguageChoice.h"
#include "presentation/localization/LanguageOverride.h"
#include "scenes/GameSetup.h"

namespace tritile {
namespace {

// The end panels and popups are hidden when the scene starts; their labels
// must be translated all the same, or a German player meets English buttons.
// Labels that are no words stay as built.
TEST(LevelSceneLabels, HiddenPanelsSpeakThePlayersLanguage) {
  platform::HeadlessServices services{5};
  ::tests::ErrorLineGuard errors(services.log);
  engine::World world{services.services()};
  world.Emplace<LanguageOverride>(LanguageOverride{*LanguageChoice::LangIndexFromCode("de")});
  SetUpGame(world);
  world.Get<SaveStore>()->SetInt(keys::CurrentLevel, 3);
  world.LoadScene("GameScene");
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);

  struct Case {
    const char* path;
    const char* german;
  };
  const Case cases[] = {
      {"Canvas/LosePanel/Panel/Title", "Verloren"},
      {"Canvas/LosePanel/Panel/RetryButton/Label", "Nochmal"},
      {"Canvas/LosePanel/Panel/ContentTiles/ReviveByAdButton/Label", "Retten"},
      {"Canvas/TreasurePopup20Star/Panel/Title", "Schatztruhe öffnen"},
      {"Canvas/WinPanel/Panel/ContinueButton/Label", "Weiter"},
      {"Canvas/SettingsPopup/Panel/Title", "Optionen"},
      {"Canvas/SettingsPopup/Panel/HomeButton/Label", "Menü"},
      {"Canvas/SettingsPopup/Panel/RestartButton/Label", "Neustart"},
      {"Canvas/BoosterPopup/Panel/Title", "Gratis-Booster"},
      // Plain "+" and "II" marks and the numbers are nobody's to translate.
      {"Canvas/TopBar/ShopButton/Label", "+"},
      {"Canvas/ShopPopup/Panel/BuyUndoButton/Label", "100"},
  };
  for (const Case& c : cases) {
    engine::GameObject* object = world.Find(c.path);
    ASSERT_NE(object, nullptr) << c.path;
    EXPECT_EQ(object->GetComponent<engine::Text>()->text(), c.german) << c.path;
  }
}

}  // namespace
}  // namespace tritile
