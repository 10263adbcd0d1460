#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SharedInstance.h"
#include "engine/ui/Text.h"
#include "presentation/localization/Languages.h"

namespace tritile {

// Draws the ads of a service that has no screen of its own, as objects of
// the game, so the window, the screenshots and the driver all see them: a
// full-screen card with its countdown while a video or an interstitial
// shows, and a strip at the bottom while a banner is loaded. Both are
// plainly marked as demonstration ads.
//
// The card is modal and stands for a pause: it takes every press (only its
// close button answers) and the clocks of play stand still under it. Its
// canvas lives for the whole run and moves above each new scene, so no
// popup of a scene can cover the ad.
class AdOverlay final : public engine::SharedInstance<AdOverlay> {
 public:
  engine::Handle<engine::GameObject> card;
  // One of the two notes shows, by the kind of ad.
  engine::Handle<engine::GameObject> rewardedNote;
  engine::Handle<engine::GameObject> interstitialNote;
  engine::Handle<engine::Text> countdownText;
  engine::Handle<engine::GameObject> bannerStrip;

  // The card's close button: ends the ad now, a video without its reward.
  void CloseButtonClicked();
  // Shows or hides the card and the strip as the service stands now; runs
  // at the start of every frame (AdOverlaySystem) and after the updates.
  void Refresh();

  std::string TypeName() const override { return "AdOverlay"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void KeepAboveTheScene();
  // The card's and the banner's fixed labels belong to no scene, so no
  // scene translates them on its own: the first time either shows in a
  // scene, that scene's Languages writes them.
  void TranslateCard();

  engine::Handle<Languages> translatedBy_;
};

}  // namespace tritile
