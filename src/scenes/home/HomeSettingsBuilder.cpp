#include "scenes/home/HomeSettingsBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/localization/LabelKeys.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

// In its place on the home page: centre (440, 740), 130 x 130.
constexpr Vec2 kButtonAt{440, 740};
constexpr Vec2 kButtonSize{120, 120};
constexpr Vec2 kGearSize{84, 84};

constexpr Vec2 kPanelSize{760, 1000};
constexpr Vec2 kTitleAt{0, 400};
constexpr Vec2 kTitleSize{600, 90};
constexpr float kTitleFont = 60;
constexpr Vec2 kMusicAt{-110, 240};
constexpr Vec2 kSfxAt{110, 240};
constexpr Vec2 kSwitchSize{150, 150};
constexpr Vec2 kLinkSize{460, 96};
constexpr Vec2 kRateAt{0, 60};
constexpr Vec2 kPrivacyAt{0, -60};
constexpr Vec2 kTermsAt{0, -170};
constexpr Vec2 kFeedbackAt{0, -280};
constexpr Vec2 kVersionAt{0, -380};
constexpr Vec2 kVersionSize{400, 50};
constexpr float kVersionFont = 28;
constexpr Vec2 kCloseAt{320, 440};
constexpr Vec2 kCloseSize{90, 90};

// A round switch: both faces are children; the menu shows one.
void Switch(SceneKit& kit, GameObject& box, const std::string& name, const std::string& sprite, Vec2 at,
            std::function<void()> onClick, engine::Handle<GameObject>& on, engine::Handle<GameObject>& off) {
  engine::Button& button = kit.Button(name, box, "ui/backdrop", "", at, kSwitchSize, std::move(onClick));
  button.gameObject().GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  on = kit.Image("On", button.gameObject(), sprite + "On", {0, 0}, kSwitchSize, true).gameObject();
  off = kit.Image("Off", button.gameObject(), sprite + "Off", {0, 0}, kSwitchSize, true).gameObject();
}

}  // namespace

SettingsMenu& BuildHomeSettings(SceneKit& kit, GameObject& canvas, GameObject& page, GameObject& controller) {
  auto& menu = controller.AddComponent<SettingsMenu>();
  engine::Handle<SettingsMenu> handle(menu);

  engine::Button& button = kit.Button("SettingsButton", page, "ui/buttonRound", "", kButtonAt, kButtonSize,
                                      [handle] { if (handle) handle->SettingsButtonClicked(); });
  kit.Image("Gear", button.gameObject(), "ui/settings", {0, 0}, kGearSize);

  GameObject& popup = kit.Popup("HomeSettingsPopup", canvas, kPanelSize);
  auto& closing = popup.AddComponent<PopupEndAnim>();
  closing.popup = popup;
  closing.animator = popup.AddComponent<engine::Animator>(
      PopupClips::Controller({"HomeSettingsPopup", {{"CloseButtonClicked", "PopupEndAnimEvent"}}, ""}));
  menu.popupAnimContainer = popup;
  menu.canvasGroup = popup.AddComponent<engine::CanvasGroup>();
  // The whole popup goes before the store opens: coming back to the game,
  // the player finds the home page, not a settings panel left open.
  menu.settingsContainerOfHomeScene = popup;

  GameObject& box = *popup.FindChild("Panel");
  kit.Localize(kit.Text("Title", box, "Settings", kTitleAt, kTitleSize, kTitleFont), LabelKeys::settings)
      .SetColor(SceneKit::kPanelInk);
  Switch(kit, box, "MusicButton", "ui/music", kMusicAt, [handle] { if (handle) handle->MusicButtonClicked(); },
         menu.musicButtonOnImage, menu.musicButtonOffImage);
  Switch(kit, box, "SFXButton", "ui/sfx", kSfxAt, [handle] { if (handle) handle->SFXButtonClicked(); },
         menu.sfxButtonOnImage, menu.sfxButtonOffImage);
  kit.Localize(kit.Button("RateButton", box, "ui/buttonGreen", "Rate", kRateAt, kLinkSize,
                          [handle] { if (handle) handle->RatingButtonFromHomeSceneSettingsClicked(); }),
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
             [end = engine::Handle<PopupEndAnim>(closing)] { if (end) end->CloseButtonClicked(); });
  return menu;
}

}  // namespace tritile
