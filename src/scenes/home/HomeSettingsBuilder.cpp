#include "scenes/home/HomeSettingsBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "presentation/popups/PopupEndAnim.h"
#include "scenes/SettingsPanelBuilder.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

// In its place on the home page: centre (440, 740), 130 x 130.
constexpr Vec2 kButtonAt{440, 740};
constexpr Vec2 kButtonSize{120, 120};
constexpr Vec2 kGearSize{84, 84};

constexpr Vec2 kPanelSize{760, 1000};
constexpr SettingsPanelLayout kLayout{400, 240, {460, 96}, 60, -60, -170, -280, -380};
constexpr Vec2 kCloseAt{320, 440};
constexpr Vec2 kCloseSize{90, 90};

}  // namespace

SettingsMenu& BuildHomeSettings(SceneKit& kit, GameObject& canvas, GameObject& page, GameObject& controller) {
  auto& menu = controller.AddComponent<SettingsMenu>();
  engine::Handle<SettingsMenu> handle(menu);

  engine::Button& button = kit.Button("SettingsButton", page, "ui/buttonRound", "", kButtonAt, kButtonSize,
                                      [handle] { if (handle) handle->SettingsButtonClicked(); });
  kit.Image("Gear", button.gameObject(), "ui/settings", {0, 0}, kGearSize);

  GameObject& popup = kit.Popup("HomeSettingsPopup", canvas, kPanelSize);
  auto& closing = AddClosingAnim(popup, "HomeSettingsPopup");
  menu.popupAnimContainer = popup;
  menu.canvasGroup = popup.AddComponent<engine::CanvasGroup>();
  // The whole popup goes before the store opens: coming back to the game,
  // the player finds the home page, not a settings panel left open.
  menu.settingsContainerOfHomeScene = popup;

  GameObject& box = *popup.FindChild("Panel");
  BuildSettingsPanel(kit, box, menu, kLayout,
                     [handle] { if (handle) handle->RatingButtonFromHomeSceneSettingsClicked(); });
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kCloseAt, kCloseSize,
             [end = engine::Handle<PopupEndAnim>(closing)] { if (end) end->CloseButtonClicked(); });
  return menu;
}

}  // namespace tritile
