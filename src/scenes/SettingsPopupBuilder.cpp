/*
 * Builds the level's settings popup and returns handles to it and to its menu component. Home and
 * restart are sent as messages to the managers object, the shared settings panel fills the lower
 * part, and the close button just deactivates the popup.
 */
#include "scenes/SettingsPopupBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "presentation/localization/LabelKeys.h"
#include "scenes/SettingsPanelBuilder.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{760, 1120};
constexpr Vec2 kButtonSize{460, 110};
constexpr Vec2 kHomeAt{0, 140};
constexpr Vec2 kRestartAt{0, 10};
constexpr SettingsPanelLayout kLayout{460, 300, {460, 86}, -125, -225, -325, -425, -492};
// Measured from the panel's centre, whose corner is at (380, 560). The button reaches 320 + 45 =
// 365 and 500 + 45 = 545, so 15 units stay free on both sides.
constexpr Vec2 kCloseAt{320, 500};
constexpr Vec2 kCloseSize{90, 90};

}  // namespace

SettingsPopup BuildSettingsPopup(SceneKit& kit, GameObject& canvas, GameObject& managers) {
  GameObject& popup = kit.Popup("SettingsPopup", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *popup.FindChild("Panel");
  auto& menu = popup.AddComponent<SettingsMenu>();
  // The button callbacks run long after this function has returned, so they keep a handle and test
  // it on each press.
  engine::Handle<SettingsMenu> handle(menu);
  menu.popupAnimContainer = popup;
  menu.canvasGroup = popup.AddComponent<engine::CanvasGroup>();
  engine::Button& home = kit.Button("HomeButton", box, "ui/button", "Home", kHomeAt, kButtonSize, {});
  home.AddMessage(managers, "QuitLevelHomeClicked");
  kit.Localize(home, LabelKeys::home);
  engine::Button& restart = kit.Button("RestartButton", box, "ui/button", "Restart", kRestartAt, kButtonSize, {});
  restart.AddMessage(managers, "QuitLevelRestartClicked");
  kit.Localize(restart, LabelKeys::restart);
  BuildSettingsPanel(kit, box, menu, kLayout, [handle] { if (handle) handle->OpenStoreListing(); });
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kCloseAt, kCloseSize,
             [popupHandle = engine::Handle<GameObject>(popup)] {
               if (popupHandle) popupHandle->SetActive(false);
             });
  return {popup, menu};
}

}  // namespace tritile
