/*
 * Mirrors the ad service's state in a card and a strip of game objects. Refresh polls the service
 * and sets what is visible, the note and the countdown; it runs from the frame system that Awake
 * asks for and again from Update. Update then has the scene's Languages write the labels, with
 * translatedBy_ remembering who wrote them last. A close press only tells the service, and the
 * card hides once a Refresh finds no ad to draw.
 */
#include "ads/AdOverlay.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdOverlaySystem.h"
#include "engine/World.h"
#include "engine/services/AdService.h"

namespace tritile {

void AdOverlay::Awake() {
  if (ClaimInstance()) world().System<AdOverlaySystem>(engine::FramePhase::Services);
}

void AdOverlay::Start() {
  CheckWired({{"card", bool(card)},
              {"rewardedNote", bool(rewardedNote)},
              {"interstitialNote", bool(interstitialNote)},
              {"countdownText", bool(countdownText)},
              {"bannerStrip", bool(bannerStrip)}});
}

void AdOverlay::Update(float /*dt*/) {
  Refresh();
  // From the updates on, the scene's Languages has chosen its language.
  if ((card && card->activeSelf()) || (bannerStrip && bannerStrip->activeSelf())) TranslateCard();
}

void AdOverlay::TranslateCard() {
  Languages* languages = nullptr;
  for (const auto& root : world().roots()) {
    // Persistent roots outlive the scene, so a Languages under one would not speak for the current
    // scene.
    if (root->isPersistent()) continue;
    std::vector<Languages*> found;
    root->GetComponentsInChildren(found, true);
    if (!found.empty()) {
      languages = found.front();
      break;
    }
  }
  // With no Languages found, the next update with an ad showing tries again. The same one as
  // before has nothing left to write.
  if (!languages || translatedBy_.get() == languages) return;
  translatedBy_ = engine::Handle<Languages>(languages);
  std::vector<Localized*> labels;
  if (card) card->GetComponentsInChildren(labels, true);
  if (bannerStrip) bannerStrip->GetComponentsInChildren(labels, true);
  for (Localized* label : labels) languages->TranslateLabel(*label);
}

void AdOverlay::Refresh() {
  const engine::AdService* ads = world().services().ads;
  const auto ad = ads ? ads->FullScreenAdToDraw() : std::nullopt;
  const bool banner = ads && ads->BannerToDraw().has_value();
  if (card) card->SetActive(ad.has_value());
  if (bannerStrip) bannerStrip->SetActive(banner);
  if (ad) {
    const bool rewarded = ad->format == engine::AdFormat::Rewarded;
    if (rewardedNote) rewardedNote->SetActive(rewarded);
    if (interstitialNote) interstitialNote->SetActive(!rewarded);
    if (countdownText) {
      // Rounded up, so 4.2 seconds left reads 5 and 0.3 still reads 1.
      countdownText->SetText(std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))));
    }
  }
  if (ad || banner) KeepAboveTheScene();
}

void AdOverlay::CloseButtonClicked() {
  if (engine::AdService* ads = world().services().ads) ads->CloseFullScreenAd();
}

void AdOverlay::KeepAboveTheScene() {
  // A scene load puts its roots after ours; modals are drawn in the order
  // they are met, so ours must be met last.
  engine::GameObject& root = gameObject();
  const auto& roots = world().roots();
  // Refresh runs more than once a frame, so the root moves only when another has come after it.
  if (!roots.empty() && roots.back().get() != &root) root.SetAsLastSibling();
}

void AdOverlay::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["cardShown"] = card && card->activeSelf();
  fields["bannerShown"] = bannerStrip && bannerStrip->activeSelf();
  fields["countdown"] = countdownText ? countdownText->text() : std::string();
}

}  // namespace tritile
