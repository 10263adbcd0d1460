#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace tritile {

// The settings popup: the music and sound-effect switches, the build's
// version, and the links (store listing, privacy policy, terms of use,
// feedback mail).
class SettingsMenu : public engine::Component {
 public:
  engine::Handle<engine::GameObject> popupAnimContainer;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::GameObject> musicButtonOnImage, musicButtonOffImage;
  engine::Handle<engine::GameObject> sfxButtonOnImage, sfxButtonOffImage;
  // The home scene's settings panel, hidden before the store opens; the
  // level scene has none.
  engine::Handle<engine::GameObject> settingsContainerOfHomeScene;
  engine::Handle<engine::Text> versionText;

  void SettingsButtonClicked();
  void MusicButtonClicked();
  void SFXButtonClicked();
  void RatingButtonFromHomeSceneSettingsClicked();
  void PrivacyPolicyLinkClicked();
  void TermsOfUseLinkClicked();
  void SendEmail();
  // Opens the game's page in the store.
  void OpenStoreListing();

  std::string TypeName() const override { return "SettingsMenu"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  void ShowFaces();
  void Open(std::string_view uri) const;
};

}  // namespace tritile
