#include "scenes/SettingsPopupBuilder.h"

#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kPanelSize{720, 620};
constexpr Vec2 kTitleAt{0, 220};
constexpr Vec2 kTitleSize{600, 90};
constexpr float kTitleFont = 60;
constexpr Vec2 kButtonSize{460, 110};
constexpr Vec2 kHomeAt{0, 40};
constexpr Vec2 kRestartAt{0, -100};
constexpr Vec2 kCloseAt{300, 250};
constexpr Vec2 kCloseSize{90, 90};

}  // namespace

SettingsPopup BuildSettingsPopup(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& managers) {
  engine::GameObject& popup = kit.Popup("SettingsPopup", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  engine::GameObject& box = *popup.FindChild("Panel");
  kit.Localize(kit.Text("Title", box, "Settings", kTitleAt, kTitleSize, kTitleFont), LabelKeys::settings)
      .SetColor(SceneKit::kPanelInk);
  engine::Button& home = kit.Button("HomeButton", box, "ui/button", "Home", kHomeAt, kButtonSize, {});
  home.AddMessage(managers, "QuitLevelHomeClicked");
  kit.Localize(home, LabelKeys::home);
  engine::Button& restart = kit.Button("RestartButton", box, "ui/button", "Restart", kRestartAt, kButtonSize, {});
  restart.AddMessage(managers, "QuitLevelRestartClicked");
  kit.Localize(restart, LabelKeys::restart);
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kCloseAt, kCloseSize,
             [handle = engine::Handle<engine::GameObject>(popup)] {
               if (handle) handle->SetActive(false);
             });
  return {popup};
}

}  // namespace tritile
