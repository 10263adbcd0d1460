/*
 * Builds the four popups of the after-win sequence and hands their parts to the popup manager as
 * handles. Button callbacks keep copies of handles, not references, and test them at the press,
 * because they run long after the builders have returned. With a dispatcher, a press goes to it,
 * and the close functions stored on it lead back to the popup; without one, the OK buttons and the
 * plain claim close the popup themselves. The caller must set `popups.stateControl` first, since
 * the three unlock builders copy it while they build.
 */
#include "scenes/home/HomeFlowPopupsBuilder.h"

#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"
#include "home/unlock/HomeAfterGameWinPopupsAnim.h"
#include "presentation/popups/PopupEndAnim.h"
#include "presentation/localization/LabelKeys.h"
#include "scenes/home/UnlockPopupEndAnim.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;

constexpr const char* kFlowButtonTag = "HomeFlowButton";

constexpr Vec2 kProgressPanelSize{900, 720};
// The theme icon, the scene icon and the particles share this spot, and the coin with its amount
// stands at the same height.
constexpr Vec2 kRewardAt{0, 170};
constexpr Vec2 kThemeIconSize{220, 220};
constexpr Vec2 kCoinIconAt{-70, 170};
constexpr Vec2 kCoinIconSize{150, 150};
constexpr Vec2 kCoinTextAt{90, 170};
constexpr Vec2 kCoinTextSize{220, 110};
// A background keeps the shape of the screen.
constexpr Vec2 kBgIconSize{150, 266};
constexpr Vec2 kDescriptionAt{0, 0};
constexpr Vec2 kDescriptionSize{800, 130};
constexpr float kDescriptionFont = 44;
// The bar is 620 units long: ten steps of 62 for the cat markers.
constexpr Vec2 kBarAt{0, -170};
constexpr Vec2 kBarSize{620, 56};
// With the row's origin at x 125, the bar's left end (-310) is x -435 for a marker and its right
// end (310) is x 185. A marker 39 units below the origin has its centre at y -105 and its lower
// edge at -143, level with the bar's top at -142.
constexpr float kBarFont = 36;
// The markers' row: its origin lies 435 units right of the bar's left end
// and 39 units above where the markers stand, just over the bar.
constexpr Vec2 kIndicatorRowAt{125, -66};
// Keep this in step with the row's height: a taller marker reaches down into the bar.
constexpr Vec2 kIndicatorSize{76, 76};
constexpr Vec2 kFlyingCatSize{150, 150};

constexpr Vec2 kUnlockPanelSize{820, 980};
constexpr Vec2 kTitleAt{0, 390};
constexpr Vec2 kTitleSize{720, 100};
constexpr float kTitleFont = 62;
constexpr Vec2 kThemePictureAt{0, 60};
constexpr Vec2 kThemePictureSize{400, 400};
constexpr Vec2 kBgPictureAt{0, 50};
// The picture keeps the icon's proportions at twice the size. It spans y -216.5 to 316.5, between
// the title's lower edge at 340 and the button's top at -310.
constexpr Vec2 kBgPictureSize{300, 533};
constexpr Vec2 kOkAt{0, -370};
constexpr Vec2 kButtonSize{420, 120};

constexpr Vec2 kCoinPanelSize{760, 900};
constexpr Vec2 kGiftCoinAt{-80, 120};
constexpr Vec2 kGiftCoinSize{220, 220};
constexpr Vec2 kGiftCoinTextAt{120, 120};
constexpr Vec2 kGiftCoinTextSize{260, 130};
constexpr float kGiftCoinFont = 80;
constexpr Vec2 kClaimAt{0, -330};
// The centres of the two claim buttons lie 150 apart and each is 120 high, which leaves a gap of
// 30.
constexpr Vec2 kClaimX2At{0, -180};
constexpr Vec2 kClaimSize{500, 120};
// Measured from the button's centre: the icon spans x -225 to -165, 25 units in from the left edge
// at -250.
constexpr Vec2 kVideoIconAt{-195, 0};
constexpr Vec2 kVideoIconSize{60, 50};

engine::Text& PanelText(SceneKit& kit, const char* name, GameObject& parent, const std::string& text, Vec2 at,
                        Vec2 size, float font) {
  engine::Text& label = kit.Text(name, parent, text, at, size, font);
  label.SetColor(SceneKit::kPanelInk);
  return label;
}

// A cat marker: children 0-3 are its look, 4 the mark of a cat reached by
// this win, 5 the mark of one reached before.
engine::Prefab IndicatorTemplate() {
  // The function captures nothing and makes its own kit from the world it is given, so it can run
  // after this builder's kit is gone. It needs a parent: the pointer is dereferenced at once.
  return {"CatIndicator", [](engine::World& world, GameObject* parent) -> GameObject& {
            SceneKit kit(world);
            GameObject& marker = kit.Object("CatIndicator", *parent, {}, kIndicatorSize);
            kit.Image("Back", marker, "ui/buttonRound", {0, 0}, kIndicatorSize);
            kit.Image("Cat", marker, "cat/run", {0, 2}, kIndicatorSize * 0.75f);
            kit.Image("Glow", marker, "fx/spark", {0, 0}, kIndicatorSize * 1.4f).gameObject().SetActive(false);
            kit.Image("Pin", marker, "ui/badge", {0, -44}, {16, 16});
            // The two marks look alike and share one place, so only their index tells them apart.
            // A child added above them would shift both; new parts belong at the end.
            kit.Image("FlipMark", marker, "ui/star", {26, 26}, {40, 40}).gameObject().SetActive(false);
            kit.Image("ReachedMark", marker, "ui/star", {26, 26}, {40, 40}).gameObject().SetActive(false);
            return marker;
          }};
}

void BuildProgressPopup(SceneKit& kit, GameObject& canvas, UnlockPopupManager& popups, HomeStateControl& state) {
  GameObject& popup = kit.Popup("HomeProgressPopup", canvas, kProgressPanelSize);
  // The builders rely on kit.Popup giving the popup a child of exactly this name.
  GameObject& panel = *popup.FindChild("Panel");
  popups.progressThemeIcon = kit.Image("ThemeIcon", panel, "theme/04", kRewardAt, kThemeIconSize);
  popups.progressCoinIcon = kit.Image("CoinIcon", panel, "ui/coin", kCoinIconAt, kCoinIconSize).gameObject();
  popups.progressCoinText = PanelText(kit, "CoinText", panel, "x0", kCoinTextAt, kCoinTextSize, 72);
  popups.progressBgIcon = kit.Image("BgIcon", panel, "bg/04", kRewardAt, kBgIconSize);
  popups.progressDescription =
      PanelText(kit, "Description", panel, "", kDescriptionAt, kDescriptionSize, kDescriptionFont);
  kit.Image("BarBack", panel, "ui/barBack", kBarAt, kBarSize);
  // The fill has the back's place and full size, and progress changes only the fill amount: 0.3
  // shows 186 of the 620 units, three marker steps.
  engine::Image& fill = kit.Image("BarFill", panel, "ui/barFill", kBarAt, kBarSize);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  popups.progressBarFill = fill;
  popups.progressBarText = kit.Text("BarText", panel, "0/10", kBarAt, kBarSize, kBarFont);
  // The row has no size because only its origin matters: the markers are placed relative to it.
  popups.indicatorContainer = kit.Object("CatIndicators", panel, kIndicatorRowAt, {0, 0});
  popups.indicatorTemplate = IndicatorTemplate();
  GameObject& particles = kit.Object("WinParticles", panel, kRewardAt, kThemeIconSize);
  particles.AddComponent<engine::ParticleEffect>("photoSparkle");
  popups.winParticles = particles;

  // The cat hangs on the popup, not on the panel, so moving or scaling the panel does not carry it
  // along. Its position is therefore measured from the popup's centre.
  GameObject& cat = kit.Image("FlyingCat", popup, "cat/run", {0, 0}, kFlyingCatSize).gameObject();
  cat.SetActive(false);

  // The manager and the animation refer to each other. The animation gets the popup and the panel
  // separately, the panel as its container.
  auto& anim = popup.AddComponent<HomeAfterGameWinPopupsAnim>();
  anim.popupManager = popups;
  anim.stateControl = state;
  anim.popup = popup;
  anim.container = panel;
  anim.flyingCat = cat;
  popups.progressPopupAnim = anim;
}

// Fixes the animation type for the three unlock popups, so that their callbacks can share
// closing(), Close() and onClosed. Each caller passes the popup's own name as the clip name.
UnlockPopupEndAnim& ClosingPopup(GameObject& popup, const char* clipName) {
  return AddClosingAnim<UnlockPopupEndAnim>(popup, clipName);
}

void BuildThemePopup(SceneKit& kit, GameObject& canvas, UnlockPopupManager& popups, AdmobCrossSceneManager* cross) {
  GameObject& popup = kit.Popup("UnlockThemePopup", canvas, kUnlockPanelSize);
  GameObject& panel = *popup.FindChild("Panel");
  kit.Localize(PanelText(kit, "Title", panel, "New Theme!", kTitleAt, kTitleSize, kTitleFont),
               LabelKeys::newThemeTitle);
  popups.unlockThemeImage = kit.Image("ThemePicture", panel, "theme/04", kThemePictureAt, kThemePictureSize);
  UnlockPopupEndAnim& end = ClosingPopup(popup, "UnlockThemePopup");
  // A Handle is made from a reference, so a null dispatcher needs the empty handle, which tests
  // false in the callback below.
  Handle<AdmobCrossSceneManager> handle = cross ? Handle<AdmobCrossSceneManager>(*cross) : Handle<AdmobCrossSceneManager>();
  Handle<UnlockPopupEndAnim> closing(end);
  // This copies the handle as it is now; a state control assigned to the manager later would not
  // reach the button.
  Handle<HomeStateControl> state = popups.stateControl;
  engine::Button& ok = kit.Button("OkButton", panel, "ui/buttonGreen", "Unlock", kOkAt, kButtonSize, [handle, closing, state] {
    // A second tap while the popup closes would end the next step too.
    if (closing && closing->closing()) return;
    // The dispatcher takes over the whole press, and the return keeps the fallback below from
    // closing the popup and ending the step as well.
    if (handle) {
      handle->UnlockThemePopupOkBtnClicked();
      return;
    }
    // Without the dispatcher the popup still closes and the sequence goes on.
    if (closing) closing->Close();
    // Here the step ends as soon as closing starts, unlike the scene popup, which waits for
    // onClosed.
    if (state) state->EndCurrentStep();
  });
  kit.Localize(ok, LabelKeys::unlockButton);
  ok.gameObject().SetTag(kFlowButtonTag);
  popups.unlockThemePopup = popup;
  if (cross) {
    // The dispatcher closes the popup through this function and needs to know nothing of its
    // animation type.
    cross->closeUnlockThemePopup = [closing] { if (closing) closing->Close(); };
  }
}

void BuildBgPopup(SceneKit& kit, GameObject& canvas, UnlockPopupManager& popups, AdmobCrossSceneManager* cross) {
  GameObject& popup = kit.Popup("UnlockBgPopup", canvas, kUnlockPanelSize);
  GameObject& panel = *popup.FindChild("Panel");
  kit.Localize(PanelText(kit, "Title", panel, "New Scene", kTitleAt, kTitleSize, kTitleFont), LabelKeys::newScene);
  popups.unlockBgImage = kit.Image("BgPicture", panel, "bg/04", kBgPictureAt, kBgPictureSize);
  UnlockPopupEndAnim& end = ClosingPopup(popup, "UnlockBgPopup");
  Handle<UnlockPopupEndAnim> closing(end);
  // The scene's step ends once its popup has closed: the gold bricks then
  // fly over a clear page.
  Handle<HomeStateControl> state = popups.stateControl;
  // This is the one place in this popup that ends the step. The button must only close: an
  // EndCurrentStep there too would end the following step.
  end.onClosed = [state] { if (state) state->EndCurrentStep(); };
  Handle<AdmobCrossSceneManager> handle = cross ? Handle<AdmobCrossSceneManager>(*cross) : Handle<AdmobCrossSceneManager>();
  engine::Button& ok = kit.Button("OkButton", panel, "ui/buttonGreen", "Unlock", kOkAt, kButtonSize, [handle, closing] {
    // Drops further taps during the closing animation, so the dispatcher hears of one press per
    // showing.
    if (closing && closing->closing()) return;
    if (handle) {
      handle->UnlockBgPopupOkBtnClicked();
    } else if (closing) {
      closing->Close();
    }
  });
  kit.Localize(ok, LabelKeys::unlockButton);
  ok.gameObject().SetTag(kFlowButtonTag);
  popups.unlockBgPopup = popup;
  if (cross) cross->closeUnlockBgPopup = [closing] { if (closing) closing->Close(); };
}

void BuildCoinPopup(SceneKit& kit, GameObject& canvas, UnlockPopupManager& popups, AdmobCrossSceneManager* cross) {
  GameObject& popup = kit.Popup("UnlockCoinPopup", canvas, kCoinPanelSize);
  GameObject& panel = *popup.FindChild("Panel");
  kit.Localize(PanelText(kit, "Title", panel, "Unlocked!", {0, 350}, kTitleSize, kTitleFont),
               LabelKeys::unlockedTitle);
  kit.Image("Coin", panel, "ui/coin", kGiftCoinAt, kGiftCoinSize);
  engine::Text& amount = PanelText(kit, "CoinText", panel, "x0", kGiftCoinTextAt, kGiftCoinTextSize, kGiftCoinFont);
  popups.unlockGoldCoinText = amount;
  UnlockPopupEndAnim& end = ClosingPopup(popup, "UnlockCoinPopup");
  Handle<UnlockPopupEndAnim> closing(end);
  Handle<AdmobCrossSceneManager> handle = cross ? Handle<AdmobCrossSceneManager>(*cross) : Handle<AdmobCrossSceneManager>();
  Handle<HomeStateControl> state = popups.stateControl;

  // Built without a listener, because the listener passes the button itself to the dispatcher and
  // so needs a handle that exists only after this call.
  engine::Button& claim = kit.Button("ClaimButton", panel, "ui/button", "Claim", kClaimAt, kClaimSize, {});
  Handle<engine::Button> claimHandle(claim);
  claim.AddListener([handle, claimHandle, closing, state] {
    if (handle && claimHandle) {
      handle->UnlockCoinPopupBtnClicked(*claimHandle);
      return;
    }
    if (closing) closing->Close();
    if (state) state->EndCurrentStep();
  });
  kit.Localize(claim, LabelKeys::claim);
  claim.gameObject().SetTag(kFlowButtonTag);

  engine::Button& claimX2 = kit.Button("ClaimX2Button", panel, "ui/buttonGreen", "Claim  x2", kClaimX2At, kClaimSize, {});
  Handle<engine::Button> claimX2Handle(claimX2);
  claimX2.AddListener([handle, claimX2Handle] {
    if (handle && claimX2Handle) handle->UnlockCoinPopupX2BtnClicked(*claimX2Handle);
  });
  kit.Localize(claimX2, LabelKeys::claimDouble);
  kit.Image("VideoIcon", claimX2.gameObject(), "ui/video", kVideoIconAt, kVideoIconSize);
  claimX2.gameObject().SetTag(kFlowButtonTag);

  popups.unlockGoldPopup = popup;
  // What the manager needs is set by now, with or without a dispatcher; the rest is wiring on the
  // dispatcher itself.
  if (!cross) return;
  // The same label the manager holds as `unlockGoldCoinText`, so both write to one text.
  cross->unlockCoinText = amount;
  cross->closeUnlockCoinPopup = [closing] { if (closing) closing->Close(); };
  // The function below is stored in the very object it calls, so it holds a handle to it and tests
  // that before the call.
  Handle<AdmobCrossSceneManager> self(*cross);
  cross->unlockCoinPopupReward = [self](int times) { if (self) self->GrantUnlockCoins(times); };
}

}  // namespace

void BuildHomeFlowPopups(SceneKit& kit, GameObject& canvas, UnlockPopupManager& popups, HomeStateControl& state,
                         AdmobCrossSceneManager* cross) {
  // Only the progress popup takes `state` directly. The others read it from the manager, so both
  // must name the same object.
  BuildProgressPopup(kit, canvas, popups, state);
  BuildThemePopup(kit, canvas, popups, cross);
  BuildBgPopup(kit, canvas, popups, cross);
  BuildCoinPopup(kit, canvas, popups, cross);
}

}  // namespace tritile
