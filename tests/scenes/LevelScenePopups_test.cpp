#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"
#include "level/TileClick.h"
#include "presentation/tips/TipBanner.h"
#include "support/LevelScene.h"
#include "tutorials/Tutorials.h"

namespace tritile::testing {
namespace {

using engine::GameObject;
using engine::PointerHit;
using engine::PointerInput;

// Level 3 has layers, so the board holds covered and free tiles under every
// popup.
constexpr int kLevel = 3;

struct PopupCase {
  const char* name;
  // Opens it as the game does; the end panels are shown by the level's end.
  std::function<void(LevelScene&)> open;
  // The buttons that close it again, in turn (closing the shop offers a free
  // booster), or none when only a scene change ends it.
  std::vector<std::string> closeButtons;
  // How long its closing animation plays after the last of them.
  double closeSeconds = 0;
};

Tutorials& Tutorials(LevelScene& s) { return *s.world.Find("Canvas/Tutorials")->GetComponent<tritile::Tutorials>(); }

// The level's own hint tutorial already seen, so only the popup at hand shows.
void LoadWithTutorialSeen(LevelScene& s) {
  s.LoadAndWait(kLevel, [](SaveStore& save) { save.SetInt(keys::ShowedTutorial, 3); });
}

const PopupCase kPopups[] = {
    {"SettingsPopup", [](LevelScene& s) { s.TapButton("Canvas/TopBar/SettingsButton"); },
     {"Canvas/SettingsPopup/Panel/CloseButton"}},
    {"ShopPopup", [](LevelScene& s) { s.TapButton("Canvas/TopBar/ShopButton"); },
     {"Canvas/ShopPopup/Panel/CloseButton", "Canvas/BoosterPopup/Panel/CloseButton"}},
    {"BoosterPopup", [](LevelScene& s) { s.shop().ShowBoosterPopup(); },
     {"Canvas/BoosterPopup/Panel/CloseButton"}},
    {"WinPanel", [](LevelScene& s) { s.world.Find("Canvas/WinPanel")->SetActive(true); }, {}},
    {"LosePanel", [](LevelScene& s) { s.world.Find("Canvas/LosePanel")->SetActive(true); }, {}},
    {"TutorialViewer", [](LevelScene& s) { s.TapButton("Canvas/TutorialButton"); },
     {"Canvas/TutorialViewer/Panel/CloseButton"}, 1},
    {"OnboardingTutorial", [](LevelScene& s) { Tutorials(s).ShowOnboardingTutorial(TutorialsType::Hint); },
     {"Canvas/OnboardingTutorial/Panel/OnboardingHintButton"}, 1},
    {"OnboardingBombTip", [](LevelScene& s) { Tutorials(s).ShowOnboardingTutorial(TutorialsType::TileBombTip); },
     {"Canvas/OnboardingBombTip/Panel/GotItButton"}, 1},
};

// The buttons a player can press on the panel, however deep they lie.
void CollectButtons(GameObject& object, std::vector<GameObject*>& buttons) {
  for (int i = 0; i < object.childCount(); ++i) {
    GameObject& child = *object.GetChild(i);
    if (!child.activeInHierarchy()) continue;
    auto* button = child.GetComponent<engine::Button>();
    if (button && button->IsInteractable()) buttons.push_back(&child);
    CollectButtons(child, buttons);
  }
}

std::vector<GameObject*> ButtonsOf(GameObject& popup) {
  std::vector<GameObject*> buttons;
  CollectButtons(*popup.FindChild("Panel"), buttons);
  return buttons;
}

// A finger's tap at a point, as the driver's `tap` answers it: what it
// reached, read before the frame that delivers it (a button may leave the
// scene).
struct Tapped {
  PointerHit::Outcome outcome;
  std::string receiver;  // empty when nothing handled it
};

Tapped TapAt(LevelScene& s, engine::Vec2 point) {
  const PointerHit hit = PointerInput::Raycast(s.world, point);
  Tapped tapped{hit.outcome, hit.receiver ? hit.receiver->Path() : std::string()};
  s.world.System<PointerInput>(engine::FramePhase::Input).Press(point);
  s.Step();
  return tapped;
}

Tapped TapOn(LevelScene& s, const GameObject& object) { return TapAt(s, PointerInput::CanvasPointOf(object)); }

// Free tiles whose centre lies away from every one of `buttons`.
std::vector<TileClick*> FreeTilesAwayFrom(const LevelScene& s, const std::vector<GameObject*>& buttons) {
  std::vector<TileClick*> tiles;
  for (TileClick* tile : s.FreeTiles()) {
    const engine::Vec2 centre = tile->gameObject().WorldRect().center;
    bool underButton = false;
    for (GameObject* button : buttons) underButton |= button->WorldRect().Contains(centre);
    if (!underButton) tiles.push_back(tile);
  }
  return tiles;
}

// Every popup of the level scene is drawn above the board and the bars,
// whatever order the scene built them in: with one open, a tap on each of
// its buttons reaches that button and nothing else.
TEST(LevelScenePopups, ATapOnAPopupsButtonReachesThatButton) {
  for (const PopupCase& c : kPopups) {
    SCOPED_TRACE(c.name);
    int buttonCount = 0;
    for (int i = 0;; ++i) {
      // A button may leave the scene (home, restart), so each gets a fresh one.
      LevelScene s;
      LoadWithTutorialSeen(s);
      c.open(s);
      GameObject& popup = *s.world.Find(std::string("Canvas/") + c.name);
      ASSERT_TRUE(popup.activeSelf());
      const std::vector<GameObject*> buttons = ButtonsOf(popup);
      buttonCount = static_cast<int>(buttons.size());
      if (i >= buttonCount) break;
      GameObject& button = *buttons[static_cast<std::size_t>(i)];
      SCOPED_TRACE(button.name());
      auto clicks = std::make_shared<int>(0);
      button.GetComponent<engine::Button>()->AddListener([clicks] { ++*clicks; });

      const std::string path = button.Path();
      const Tapped tapped = TapOn(s, button);
      EXPECT_EQ(tapped.outcome, PointerHit::Outcome::Delivered);
      EXPECT_EQ(tapped.receiver, path);
      EXPECT_EQ(*clicks, 1);
      // Home and restart load another scene; the others leave the bar empty.
      if (s.world.activeSceneName() == "GameScene") {
        EXPECT_TRUE(s.BarTags().empty()) << "no tile went to the bar";
      }
    }
    EXPECT_GT(buttonCount, 0);
  }
}

// While a popup is open its backdrop takes every tap that misses its
// buttons: a tap where a free tile lies beneath is swallowed and the tile
// stays. Once the popup is closed the same tap picks the tile.
TEST(LevelScenePopups, AnOpenPopupKeepsTheBoardFromBeingTapped) {
  for (const PopupCase& c : kPopups) {
    SCOPED_TRACE(c.name);
    LevelScene s;
    LoadWithTutorialSeen(s);
    c.open(s);
    GameObject& popup = *s.world.Find(std::string("Canvas/") + c.name);
    ASSERT_TRUE(popup.activeSelf());
    const std::vector<TileClick*> tiles = FreeTilesAwayFrom(s, ButtonsOf(popup));
    ASSERT_GE(tiles.size(), 3u);
    for (TileClick* tile : tiles) {
      const Tapped tapped = TapOn(s, tile->gameObject());
      EXPECT_EQ(tapped.outcome, PointerHit::Outcome::Swallowed) << tile->gameObject().Path();
      EXPECT_EQ(tapped.receiver, popup.Path()) << tile->gameObject().Path();
      EXPECT_EQ(tile->currentState, TileState::origin) << tile->gameObject().Path();
    }
    EXPECT_TRUE(s.BarTags().empty());
    EXPECT_EQ(s.game().gameState, GameState::loaded) << "no tap reached the level";

    if (c.closeButtons.empty()) continue;
    for (const std::string& close : c.closeButtons) {
      EXPECT_EQ(TapOn(s, *s.world.Find(close)).receiver, close);
    }
    s.Seconds(c.closeSeconds);
    EXPECT_FALSE(popup.activeSelf());
    const std::string tilePath = tiles.front()->gameObject().Path();
    EXPECT_EQ(TapOn(s, tiles.front()->gameObject()).receiver, tilePath);
    EXPECT_NE(tiles.front()->currentState, TileState::origin);
  }
}

// The tip banner is drawn above the board too, and a tap on it does not
// reach the tile it hides; the rest of the board stays playable under it.
TEST(LevelScenePopups, TheTipBannerKeepsTapsFromTheTilesItHides) {
  LevelScene s;
  LoadWithTutorialSeen(s);
  GameObject& banner = *s.world.Find("Canvas/TipBanner");
  banner.GetComponent<TipBanner>()->ShowTip(TipsType::NoCoins);
  s.Seconds(0.2);  // it has opened out
  ASSERT_TRUE(banner.activeSelf());

  std::vector<TileClick*> hidden, open;
  for (TileClick* tile : s.FreeTiles()) {
    const bool underBanner = banner.WorldRect().Contains(tile->gameObject().WorldRect().center);
    (underBanner ? hidden : open).push_back(tile);
  }
  ASSERT_FALSE(hidden.empty());
  ASSERT_FALSE(open.empty());
  for (TileClick* tile : hidden) {
    const Tapped tapped = TapOn(s, tile->gameObject());
    EXPECT_EQ(tapped.outcome, PointerHit::Outcome::Swallowed);
    EXPECT_EQ(tapped.receiver, banner.Path());
    EXPECT_EQ(tile->currentState, TileState::origin);
  }
  ASSERT_TRUE(banner.activeSelf()) << "the banner is still up";
  const std::string tilePath = open.front()->gameObject().Path();
  EXPECT_EQ(TapOn(s, open.front()->gameObject()).receiver, tilePath);
  EXPECT_NE(open.front()->currentState, TileState::origin);
}

}  // namespace
}  // namespace tritile::testing
