/*
 * Decides when to ask for a rating and sends the answer on. ShowAndroidRatingPopup opens the
 * popup, OnEnable clears the last choice, a star press stores the new one in starsCount, and the
 * yes button acts on it. Flags in the save keep each of the two asks from coming back.
 */
#include "levelend/RatingPopup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/services/Device.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/LevelSounds.h"
#include "levelend/SettingsMenu.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

namespace {

constexpr int kHeldBackAboveWinStars = 16;
constexpr int kFirstAskAfterLevel = 7;
constexpr int kSecondAskAfterLevel = 30;

}  // namespace

void RatingPopup::Start() {
  CheckWired({{"settingsMenuScript", bool(settingsMenuScript)}, {"yesButton", bool(yesButton)}});
}

void RatingPopup::OnEnable() {
  starsCount = 0;
  if (yesButton) yesButton->SetInteractable(false);
  for (auto& star : StarImages) {
    if (star) star->SetActive(false);
  }
}

bool RatingPopup::IsBlockRatingLocale() const {
  const engine::Device* device = world().services().device;
  if (!device) return false;
  static constexpr std::array<std::string_view, 6> kHeldBack = {"Vietnamese", "Korean", "SerboCroatian",
                                                               "French",     "Dutch",  "Japanese"};
  // The name must match a list entry exactly, letter case included; without a device no language
  // is held back.
  const std::string language = device->SystemLanguage();
  return std::find(kHeldBack.begin(), kHeldBack.end(), language) != kHeldBack.end();
}

void RatingPopup::ShowAndroidRatingPopup() {
  SaveStore& save = *world().Get<SaveStore>();
  const int winStars = save.GetInt(keys::GameWinStars);
  // With 17 or more win stars it leaves before either flag is written, so an ask that is due stays
  // due for a later call.
  if (winStars > kHeldBackAboveWinStars) return;
  if (save.GetString(keys::FirstRatingPopupShowed) == "no" && save.GetInt(keys::CurrentLevel, 1) > kFirstAskAfterLevel) {
    // The flag is written as the popup opens, so closing it without an answer still uses up this
    // ask. The return keeps one call from spending both.
    save.SetString(keys::FirstRatingPopupShowed, "yes");
    gameObject().SetActive(true);
    return;
  }
  if (save.GetString(keys::UserRated) == "no" && save.GetInt(keys::HighestLevel) > kSecondAskAfterLevel) {
    save.SetString(keys::UserRated, "yes");
    gameObject().SetActive(true);
  }
}

void RatingPopup::StarButtonClicked(int starID) {
  if (starID < 1 || starID > 5) return;
  PlayLevelSound(world(), sounds::button);
  if (yesButton) yesButton->SetInteractable(true);
  starsCount = starID;
  for (int i = 0; i < 5; ++i) {
    if (StarImages[static_cast<std::size_t>(i)]) StarImages[static_cast<std::size_t>(i)]->SetActive(i < starID);
  }
}

void RatingPopup::RatingPopupYesButtonClicked() {
  if (starsCount == 0) return;
  PlayLevelSound(world(), sounds::button);
  // A rating given on the first ask also sets the flag of the second, so a player who has answered
  // is not asked again.
  world().Get<SaveStore>()->SetString(keys::UserRated, "yes");
  gameObject().SetActive(false);
  if (!settingsMenuScript) return;
  // starsCount is at most 5 here, so only a full five passes; 4 goes to the mail.
  if (starsCount > 4) {
    settingsMenuScript->OpenStoreListing();
  } else {
    settingsMenuScript->SendEmail();
  }
}

void RatingPopup::CloseButtonClicked() {
  PlayLevelSound(world(), sounds::button);
  gameObject().SetActive(false);
}

void RatingPopup::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["shown"] = gameObject().activeSelf();
  fields["starsCount"] = starsCount;
}

}  // namespace tritile
