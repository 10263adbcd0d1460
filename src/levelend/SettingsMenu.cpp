/*
 * Runs the settings popup on top of the save, which holds the truth about music and sound effects.
 * Each switch writes its new state to the save and then calls ShowFaces, which reads it back and
 * draws the buttons. The links and the feedback mail all leave through Open, the one place that
 * talks to the system's opener.
 */
#include "levelend/SettingsMenu.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/services/Device.h"
#include "engine/services/UriOpener.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/LevelSounds.h"
#include "levelend/FeedbackMail.h"
#include "levelend/StoreLinks.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

namespace {

// Any text other than exactly "on" counts as off.
bool IsOn(const SaveStore& save, const TextKey& key) { return save.GetString(key) == "on"; }

}  // namespace

void SettingsMenu::Start() {
  // versionText, canvasGroup and settingsContainerOfHomeScene are not in this list: a scene may
  // leave them unset, and each use tests the handle first.
  CheckWired({{"popupAnimContainer", bool(popupAnimContainer)},
              {"musicButtonOnImage", bool(musicButtonOnImage)},
              {"musicButtonOffImage", bool(musicButtonOffImage)},
              {"sfxButtonOnImage", bool(sfxButtonOnImage)},
              {"sfxButtonOffImage", bool(sfxButtonOffImage)}});
  ShowFaces();
  if (versionText) versionText->SetText(std::string(GlobalVariables::buildVersion));
}

// Call it after the save has been written, since it takes no state from the caller. Of each pair
// of images one is shown and the other hidden.
void SettingsMenu::ShowFaces() {
  const SaveStore& save = *world().Get<SaveStore>();
  const bool music = IsOn(save, keys::Music);
  const bool sfx = IsOn(save, keys::SFX);
  if (musicButtonOnImage) musicButtonOnImage->SetActive(music);
  if (musicButtonOffImage) musicButtonOffImage->SetActive(!music);
  if (sfxButtonOnImage) sfxButtonOnImage->SetActive(sfx);
  if (sfxButtonOffImage) sfxButtonOffImage->SetActive(!sfx);
}

void SettingsMenu::SettingsButtonClicked() {
  PlayLevelSound(world(), sounds::button);
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  if (popupAnimContainer) popupAnimContainer->SetActive(true);
}

void SettingsMenu::MusicButtonClicked() {
  PlayLevelSound(world(), sounds::button);
  SaveStore& save = *world().Get<SaveStore>();
  // The music manager may be absent. The choice is still saved and drawn then, only nothing starts
  // or stops playing.
  MusicManager* music = MusicManager::instance(world());
  if (IsOn(save, keys::Music)) {
    save.SetString(keys::Music, "off");
    if (music) music->StopMusic();
  } else {
    save.SetString(keys::Music, "on");
    if (music) music->PlayNextMusic();
  }
  ShowFaces();
}

void SettingsMenu::SFXButtonClicked() {
  SaveStore& save = *world().Get<SaveStore>();
  save.SetString(keys::SFX, IsOn(save, keys::SFX) ? "off" : "on");
  ShowFaces();
  // After the switch: heard when effects were just turned on, not when off.
  PlayLevelSound(world(), sounds::button);
}

void SettingsMenu::Open(std::string_view uri) const {
  // Without an opener the call does nothing; an address that fails to open leaves a line in the
  // log, and the player sees no message from here.
  if (engine::UriOpener* opener = world().services().uris) {
    if (!opener->Open(uri)) world().Log("[Settings] could not open " + std::string(uri));
  }
}

void SettingsMenu::OpenStoreListing() { Open(StoreLinks::storeListing); }

void SettingsMenu::RatingButtonFromHomeSceneSettingsClicked() {
  if (settingsContainerOfHomeScene) settingsContainerOfHomeScene->SetActive(false);
  OpenStoreListing();
}

void SettingsMenu::PrivacyPolicyLinkClicked() { Open(StoreLinks::privacyPolicy); }

void SettingsMenu::TermsOfUseLinkClicked() { Open(StoreLinks::termsOfUse); }

void SettingsMenu::SendEmail() {
  const engine::Device* device = world().services().device;
  // Without a device the three details read "Unknown", so the mail can still be opened and keeps
  // the same set of fields.
  const std::string model = device ? device->DeviceModel() : std::string("Unknown");
  const std::string system = device ? device->OperatingSystem() : std::string("Unknown");
  const std::string language = device ? device->SystemLanguage() : std::string("Unknown");
  Open(FeedbackMail::Uri(StoreLinks::supportMail, StoreLinks::displayName,
                         {GlobalVariables::buildVersion, model, system, language}));
}

void SettingsMenu::DescribeFields(nlohmann::ordered_json& fields) const {
  // Reports what the buttons show, not what the save holds; an unset image reads as off.
  fields["musicOn"] = musicButtonOnImage && musicButtonOnImage->activeSelf();
  fields["sfxOn"] = sfxButtonOnImage && sfxButtonOnImage->activeSelf();
}

}  // namespace tritile
