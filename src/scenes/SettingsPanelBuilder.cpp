/*
 * Fills a given panel with the settings controls and connects them to the menu component. The
 * layout supplies the heights and the links' size, while horizontal places are fixed here, so two
 * scenes can share the code with different spacing. Presses go to the menu through a checked
 * handle, and the menu gets handles to the parts it changes: the switch faces and the version
 * text.
 */
#include "scenes/SettingsPanelBuilder.h"

#include <string>
#include <utility>

#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kTitleSize{600, 90};
constexpr float kTitleFont = 60;
// The switches stand this far left and right of the centre. Being 150 wide, they leave a gap of 2
// * (110 - 75) = 70 units.
constexpr float kSwitchX = 110;
constexpr Vec2 kSwitchSize{150, 150};
constexpr Vec2 kVersionSize{400, 50};
constexpr float kVersionFont = 28;

// A round switch: both faces are children; the menu shows one.
void Switch(SceneKit& kit, GameObject& box, const std::string& name, const std::string& sprite, Vec2 at,
            std::function<void()> onClick, engine::Handle<GameObject>& on, engine::Handle<GameObject>& off) {
  // The button needs an image to take presses, but its look comes from the faces, so this one is
  // made fully transparent below.
  engine::Button& button = kit.Button(name, box, "ui/backdrop", "", at, kSwitchSize, std::move(onClick));
  button.gameObject().GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  // The sprite name is a stem: "ui/music" gives "ui/musicOn" and "ui/musicOff". The handles are
  // written straight into the menu's fields, which `on` and `off` refer to.
  on = kit.Image("On", button.gameObject(), sprite + "On", {0, 0}, kSwitchSize, true).gameObject();
  off = kit.Image("Off", button.gameObject(), sprite + "Off", {0, 0}, kSwitchSize, true).gameObject();
}

}  // namespace

void BuildSettingsPanel(SceneKit& kit, GameObject& box, SettingsMenu& menu, const SettingsPanelLayout& layout,
                        std::function<void()> onRate) {
  engine::Handle<SettingsMenu> handle(menu);
  kit.Localize(kit.Text("Title", box, "Settings", {0, layout.titleY}, kTitleSize, kTitleFont), LabelKeys::settings)
      .SetColor(SceneKit::kPanelInk);
  Switch(kit, box, "MusicButton", "ui/music", {-kSwitchX, layout.switchesY},
         [handle] { if (handle) handle->MusicButtonClicked(); }, menu.musicButtonOnImage, menu.musicButtonOffImage);
  Switch(kit, box, "SFXButton", "ui/sfx", {kSwitchX, layout.switchesY},
         [handle] { if (handle) handle->SFXButtonClicked(); }, menu.sfxButtonOnImage, menu.sfxButtonOffImage);
  // The one button here that does not go to the menu. With an empty `onRate` it is still made, but
  // a press does nothing.
  kit.Localize(kit.Button("RateButton", box, "ui/buttonGreen", "Rate", {0, layout.rateY}, layout.linkSize,
                          std::move(onRate)),
               LabelKeys::rate);
  kit.Localize(kit.Button("PrivacyButton", box, "ui/buttonSmall", "Privacy Policy", {0, layout.privacyY},
                          layout.linkSize, [handle] { if (handle) handle->PrivacyPolicyLinkClicked(); }),
               LabelKeys::privacyPolicy);
  kit.Localize(kit.Button("TermsButton", box, "ui/buttonSmall", "Terms of Use", {0, layout.termsY}, layout.linkSize,
                          [handle] { if (handle) handle->TermsOfUseLinkClicked(); }),
               LabelKeys::termsOfUse);
  kit.Localize(kit.Button("FeedbackButton", box, "ui/buttonSmall", "Feedback", {0, layout.feedbackY},
                          layout.linkSize, [handle] { if (handle) handle->SendEmail(); }),
               LabelKeys::feedback);
  // Made empty and without a key, as a version is not translated; the menu holds the handle
  // through which the text can be filled in.
  menu.versionText = kit.Text("Version", box, "", {0, layout.versionY}, kVersionSize, kVersionFont);
  menu.versionText->SetColor(SceneKit::kPanelInk);
}

}  // namespace tritile
