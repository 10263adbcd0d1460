#include "scenes/SettingsPopupBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{760, 1120};
constexpr Vec2 kTitleAt{0, 460};
constexpr Vec2 kTitleSize{600, 90};
constexpr float kTitleFont = 60;
constexpr Vec2 kMusicAt{-110, 300};
constexpr Vec2 kSfxAt{110, 300};
constexpr Vec2 kSwitchSize{150, 150};
constexpr Vec2 kButtonSize{460, 110};
constexpr Vec2 kHomeAt{0, 140};
constexpr Vec2 kRestartAt{0, 10};
constexpr Vec2 kLinkSize{460, 86};
constexpr Vec2 kRateAt{0, -125};
constexpr Vec2 kPrivacyAt{0, -225};
constexpr Vec2 kTermsAt{0, -325};
constexpr Vec2 kFeedbackAt{0, -425};
constexpr Vec2 kVersionAt{0, -492};
constexpr Vec2 kVersionSize{400, 50};
constexpr float kVersionFont = 28;
constexpr Vec2 kCloseAt{320, 500};
constexpr Vec2 kCloseSize{90, 90};

// A round switch: both faces are children; the menu shows one.
GameObject& Switch(SceneKit& kit, GameObject& box, const std::string& name, const std::string& sprite, Vec2 at,
                   std::function<void()> onClick, engine::Handle<GameObject>& on, engine::Handle<GameObject>& off) {
  engine::Button& button = kit.Button(name, box, "ui/backdrop", "", at, kSwitchSize, std::move(onClick));
  button.gameObject().GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  on = kit.Image("On", button.gameObject(), sprite + "On", {0, 0}, kSwitchSize, true).gameObject();
  off = kit.Image("Off", button.gameObject(), sprite + "Off", {0, 0}, kSwitchSize, true).gameObject();
  return button.gameObject();
}

}  // namespace

SettingsPopup BuildSettingsPopup(SceneKit& kit, GameObject& canvas, GameObject& managers) {
  GameObject& popup = kit.Popup("SettingsPopup", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *popup.FindChild("Panel");
  auto& menu = popup.AddComponent<SettingsMenu>();
  engine::Handle<SettingsMenu> handle(menu);
  menu.popupAnimContainer = popup;
  menu.canvasGroup = popup.AddComponent<engine::CanvasGroup>();
  kit.Localize(kit.Text("Title", box, "Settings", kTitleAt, kTitleSize, kTitleFont), LabelKeys::settings)
      .SetColor(SceneKit::kPanelInk);
  Switch(kit, box, "MusicButton", "ui/music", kMusicAt, [handle] { if (handle) handle->MusicButtonClicked(); },
         menu.musicButtonOnImage, menu.musicButtonOffImage);
  Switch(kit, box, "SFXButton", "ui/sfx", kSfxAt, [handle] { if (handle) handle->SFXButtonClicked(); },
         menu.sfxButtonOnImage, menu.sfxButtonOffImage);
  engine::Button& home = kit.Button("HomeButton", box, "ui/button", "Home", kHomeAt, kButtonSize, {});
  home.AddMessage(managers, "QuitLevelHomeClicked");
  kit.Localize(home, LabelKeys::home);
  engine::Button& restart = kit.Button("RestartButton", box, "ui/button", "Restart", kRestartAt, kButtonSize, {});
  restart.AddMessage(managers, "QuitLevelRestartClicked");
  kit.Localize(restart, LabelKeys::restart);
  kit.Localize(kit.Button("RateButton", box, "ui/buttonGreen", "Rate", kRateAt, kLinkSize,
                          [handle] { if (handle) handle->OpenStoreListing(); }),
               LabelKeys::rate);
  kit.Localize(kit.Button("PrivacyButton", box, "ui/buttonSmall", "Privacy Policy", kPrivacyAt, kLinkSize,
                          [handle] { if (handle) handle->PrivacyPolicyLinkClicked(); }),
               LabelKeys::privacyPolicy);
  kit.Localize(kit.Button("TermsButton", box, "ui/buttonSmall", "Terms of Use", kTermsAt, kLinkSize,
                          [handle] { if (handle) handle->TermsOfUseLinkClicked(); }),
               LabelKeys::termsOfUse);
  kit.Localize(kit.Button("FeedbackButton", box, "ui/buttonSmall", "Feedback", kFeedbackAt, kLinkSize,
                          [handle] { if (handle) handle->SendEmail(); }),
               LabelKeys::feedback);
  menu.versionText = kit.Text("Version", box, "", kVersionAt, kVersionSize, kVersionFont);
  menu.versionText->SetColor(SceneKit::kPanelInk);
  kit.Button("CloseButton", box, "ui/buttonRound", "X", kCloseAt, kCloseSize,
             [popupHandle = engine::Handle<GameObject>(popup)] {
               if (popupHandle) popupHandle->SetActive(false);
             });
  return {popup, menu};
}

}  // namespace tritile
