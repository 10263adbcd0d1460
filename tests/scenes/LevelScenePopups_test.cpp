#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "scenes/GameSetup.h"

namespace tritile {
namespace {

// A popup is drawn above the board and the bars: with one open and the
// tiles laid out beneath it, a press on any of its buttons reaches that
// button, not a tile or a bar drawn later.
TEST(LevelScenePopups, AnOpenPopupTakesThePressesOnItsButtons) {
  platform::HeadlessServices services{4};
  ::tests::ErrorLineGuard errors(services.log);
  engine::World world{services.services()};
  SetUpGame(world);
  world.Get<SaveStore>()->SetInt(keys::CurrentLevel, 3);
  world.LoadScene("GameScene");
  for (int i = 0; i < 240; ++i) world.Step(1.0f / 60);

  const char* popups[] = {"SettingsPopup", "ShopPopup", "BoosterPopup", "WinPanel", "LosePanel"};
  for (const char* name : popups) {
    engine::GameObject* popup = world.Find(std::string("Canvas/") + name);
    ASSERT_NE(popup, nullptr) << name;
    popup->SetActive(true);
    engine::GameObject& panel = *popup->FindChild("Panel");
    int buttons = 0;
    for (int i = 0; i < panel.childCount(); ++i) {
      engine::GameObject& child = *panel.GetChild(i);
      if (!child.GetComponent<engine::Button>() || !child.activeInHierarchy()) continue;
      ++buttons;
      const engine::PointerHit hit =
          engine::PointerInput::Raycast(world, engine::PointerInput::CanvasPointOf(child));
      ASSERT_TRUE(hit.receiver) << child.Path();
      EXPECT_EQ(hit.receiver->Path(), child.Path());
    }
    EXPECT_GT(buttons, 0) << name;
    popup->SetActive(false);
  }
}

}  // namespace
}  // namespace tritile
