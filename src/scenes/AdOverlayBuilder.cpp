/*
 * Builds the demo ad's two pieces on one canvas, a strip along the bottom and a full-screen card,
 * and gives the AdOverlay component handles to the parts it works with. Both pieces are filled
 * while active and then switched off, so nothing shows until something activates them. Texts are
 * made with English words and then tied to a string key. The order of building matters, since
 * later objects are drawn over earlier ones.
 */
#include "scenes/AdOverlayBuilder.h"

#include "engine/World.h"
#include "engine/ui/Modal.h"
#include "presentation/localization/StringTables.h"

namespace tritile {
namespace {

using engine::Vec2;

// Opaque: nothing of the scene beneath may show through the card.
constexpr engine::Color kCardColour{0.10f, 0.13f, 0.22f, 1.0f};
constexpr engine::Color kStripColour{0.16f, 0.19f, 0.28f, 1.0f};
constexpr engine::Color kLight{1, 1, 1, 1};
constexpr engine::Color kMarker{1.0f, 0.80f, 0.25f, 1.0f};

constexpr Vec2 kTitleAt{0, 420};
constexpr Vec2 kTitleSize{900, 140};
constexpr float kTitleFont = 96;
// The rewarded and the interstitial note are both built at this place, so they would overlap if
// shown together.
constexpr Vec2 kNoteAt{0, 250};
constexpr Vec2 kNoteSize{900, 120};
constexpr float kNoteFont = 48;
// Counted from the rewarded note that carries it, not from the card: 250 - 90 puts the rule at
// height 160 on the card.
constexpr Vec2 kRuleAt{0, -90};
constexpr Vec2 kRuleSize{900, 80};
constexpr float kRuleFont = 34;
constexpr Vec2 kCountdownAt{0, -140};
constexpr Vec2 kCountdownPlateSize{320, 320};
constexpr Vec2 kCountdownSize{280, 220};
constexpr float kCountdownFont = 170;
constexpr Vec2 kFooterAt{0, -430};
constexpr Vec2 kFooterSize{900, 100};
constexpr float kFooterFont = 36;
constexpr Vec2 kCloseAt{440, 820};
constexpr Vec2 kCloseSize{110, 110};

constexpr Vec2 kStripTextSize{1000, 90};
constexpr float kStripFont = 44;

// "Watch AD to get rewards", in the player's language.
constexpr StringKey kRewardedNote{&StringTables::boosterLang, 2};
// The ads' own marks.
constexpr StringKey kDemoMarker{&StringTables::demoAds, 0};
// The number picks the entry in demoAds, so these keys must follow the order of that table.
constexpr StringKey kBreakNote{&StringTables::demoAds, 1};
constexpr StringKey kVideoRule{&StringTables::demoAds, 2};
constexpr StringKey kFooter{&StringTables::demoAds, 3};
constexpr StringKey kBannerMark{&StringTables::demoAds, 4};

}  // namespace

AdOverlayParts BuildAdOverlay(SceneKit& kit, engine::GameObject& canvas) {
  auto& overlay = canvas.AddComponent<AdOverlay>();
  const Vec2 screen{engine::World::kCanvasWidth, engine::World::kCanvasHeight};

  // The banner first: the card is drawn over it.
  const Vec2 stripAt{0, AdOverlayParts::kBannerTop - AdOverlayParts::kBannerHeight / 2};
  // The centre lies half a height below the strip's top: 120 - 60 = 60 units above the canvas
  // bottom, which makes the strip end flush with the edge.
  engine::Image& strip = kit.Image("AdBanner", canvas, "ui/backdrop", stripAt,
                                   {screen.x, AdOverlayParts::kBannerHeight}, true);
  strip.SetColor(kStripColour);
  // Drawn above the scene; a press on it reaches nothing of the scene.
  strip.gameObject().AddComponent<engine::Modal>();
  kit.Localize(kit.Text("Text", strip.gameObject(), "Demo banner - an ad of our own, nothing real", {0, 0},
                        kStripTextSize, kStripFont),
               kBannerMark)
      .SetColor(kMarker);
  strip.gameObject().SetActive(false);

  engine::Image& card = kit.Image("AdCard", canvas, "ui/backdrop", {0, 0}, screen, true);
  card.SetColor(kCardColour);
  // Over everything, pressing nothing beneath, and a pause of play.
  card.gameObject().AddComponent<engine::Modal>().pausesPlay = true;
  engine::GameObject& body = card.gameObject();
  kit.Localize(kit.Text("Title", body, "DEMO AD", kTitleAt, kTitleSize, kTitleFont), kDemoMarker).SetColor(kMarker);
  // Kept in a variable, unlike the title, because its object carries the rule line and is handed
  // to the overlay below.
  engine::Text& rewarded = kit.Text("RewardedNote", body, "Watch AD to get rewards", kNoteAt, kNoteSize, kNoteFont);
  rewarded.SetColor(kLight);
  kit.Localize(rewarded, kRewardedNote);
  // A child of the rewarded note, so it shows and hides with it and does not appear beside the
  // interstitial one.
  kit.Localize(kit.Text("Rule", rewarded.gameObject(), "The reward comes when the countdown ends; X closes without it",
                        kRuleAt, kRuleSize, kRuleFont),
               kVideoRule)
      .SetColor(kLight);
  engine::Text& interstitial =
      kit.Text("InterstitialNote", body, "A short break", kNoteAt, kNoteSize, kNoteFont);
  interstitial.SetColor(kLight);
  kit.Localize(interstitial, kBreakNote);
  engine::Image& plate = kit.Image("CountdownPlate", body, "ui/buttonRound", kCountdownAt, kCountdownPlateSize);
  // Starts empty; the overlay gets the handle to this text below.
  engine::Text& countdown = kit.Text("Countdown", plate.gameObject(), "", {0, 0}, kCountdownSize, kCountdownFont);
  countdown.SetColor(kLight);
  kit.Localize(kit.Text("Footer", body, "Shown by the game itself: no real advertiser, nothing is sent anywhere",
                        kFooterAt, kFooterSize, kFooterFont),
               kFooter)
      .SetColor(kLight);
  // The button's callback keeps its own copy of this handle and tests it before the call, where a
  // captured reference to the local `overlay` could outlive the component.
  engine::Handle<AdOverlay> handle(&overlay);
  kit.Button("CloseButton", body, "ui/buttonRound", "X", kCloseAt, kCloseSize,
             [handle] { if (handle) handle->CloseButtonClicked(); });
  body.SetActive(false);

  overlay.card = body;
  overlay.rewardedNote = rewarded.gameObject();
  overlay.interstitialNote = interstitial.gameObject();
  overlay.countdownText = countdown;
  overlay.bannerStrip = strip.gameObject();
  return {handle};
}

}  // namespace tritile
