/*
 * Builds the win panel and the treasure and photo popups it leads to, and fills in the references
 * their scripts work with. The scripts are created first and the widgets are then handed to them;
 * GameEndAnim and GameUnlockPopupManager share the slider, its text and the coin text, while the
 * two sets of filled stars are split between them. The popups come last, because the treasure
 * popup needs the GameEndAnim handle and the photo popup needs the photo-wall button. The buttons
 * returned in WinPanel have empty listeners until the caller wires them.
 */
#include "scenes/WinPanelBuilder.h"

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Slider.h"
#include "levelend/GameWinPhotoCollectAnim.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{920, 1260};
constexpr Vec2 kHeadlineAt{0, 540};
constexpr Vec2 kHeadlineSize{800, 96};
constexpr float kHeadlineFont = 64;
constexpr float kStarsY = 360;
constexpr float kStarPitch = 210;
constexpr float kMiddleStarRise = 40;
constexpr Vec2 kStarSize{180, 180};

constexpr Vec2 kSliderAt{-40, 170};
constexpr Vec2 kSliderSize{600, 56};
constexpr Vec2 kSliderTextSize{300, 56};
constexpr float kSliderFont = 36;
constexpr Vec2 kChestIconAt{310, 180};
constexpr Vec2 kChestIconSize{120, 110};

constexpr Vec2 kCoinAt{-80, 20};
constexpr Vec2 kCoinIconSize{110, 110};
constexpr Vec2 kCoinTextAt{110, 20};
constexpr Vec2 kCoinTextSize{260, 110};
constexpr float kCoinFont = 72;
constexpr Vec2 kCoinLightSize{380, 380};

// The multiplier scale the pin swings over: its segments' edges are where
// the multiplier changes.
constexpr float kScaleY = -150;
constexpr float kScaleHeight = 70;
// Edges are x positions inside the scale object, measured from its centre.
struct Segment {
  float from, to;
  int times;
};
// Each segment starts where the one before ends, and together they run from -300 to 300, the 600
// width of the scale object. Keep both true when editing, or the strip shows gaps or overhangs.
// The table is private to this builder and only drawn from, so moving an edge here changes the
// picture and not the multiplier a script works out.
constexpr std::array<Segment, 7> kSegments{{{-300, -244, 2},
                                            {-244, -165, 3},
                                            {-165, -83, 4},
                                            {-83, 67, 5},
                                            {67, 148, 4},
                                            {148, 240, 3},
                                            {240, 300, 2}}};
constexpr Vec2 kPinSize{56, 70};
// The pin is 70 high, so at 62 it reaches from 27 to 97. The strip's top edge is at 35, which lets
// the pin's lower end dip 8 into the strip and point at a segment.
constexpr float kPinAboveScale = 62;
constexpr float kSegmentFont = 32;
// Darker than the panel's ink: these texts lie on coloured strips.
constexpr engine::Color kStripInk{0.16f, 0.09f, 0.04f, 1.0f};

constexpr Vec2 kDoubleAt{0, -300};
constexpr Vec2 kDoubleSize{440, 120};
// Off centre to share its row with the photo-wall button: this button spans -140 to 320, and the
// photo wall ends at -215.
constexpr Vec2 kContinueAt{90, -470};
constexpr Vec2 kContinueSize{460, 120};
constexpr Vec2 kPhotoWallAt{-280, -470};
constexpr Vec2 kPhotoWallSize{130, 130};

constexpr Vec2 kTreasurePanelSize{780, 900};
constexpr Vec2 kTreasureTitleAt{0, 350};
constexpr Vec2 kTreasureTitleSize{700, 90};
constexpr float kTreasureTitleFont = 50;
constexpr Vec2 kChestAt{0, 150};
constexpr Vec2 kChestSize{300, 260};
constexpr Vec2 kRewardCoinAt{-170, -60};
constexpr Vec2 kRewardBoosterAt{130, -60};
constexpr Vec2 kRewardIconSize{120, 120};
// Added to either icon's position to place its count: the coin count lands at x -60 and the
// booster count at x 240.
constexpr Vec2 kRewardCountOffset{110, 0};
constexpr Vec2 kRewardCountSize{120, 90};
constexpr float kRewardFont = 56;
constexpr Vec2 kClaimX2At{0, -200};
constexpr Vec2 kClaimAt{0, -325};
constexpr Vec2 kClaimSize{440, 110};

constexpr Vec2 kPhotoPanelSize{660, 760};
constexpr Vec2 kPhotoAt{0, 50};
constexpr Vec2 kPhotoSize{520, 520};
constexpr Vec2 kPhotoTextAt{0, -290};
constexpr Vec2 kPhotoTextSize{500, 90};
constexpr float kPhotoFont = 56;

// A multiplier without a case of its own takes the colour of x2, so a new value in kSegments needs
// a case to stand out.
engine::Color SegmentColour(int times) {
  switch (times) {
    case 5: return {0.98f, 0.78f, 0.20f, 1};
    case 4: return {0.55f, 0.82f, 0.35f, 1};
    case 3: return {0.40f, 0.68f, 0.95f, 1};
    default: return {0.78f, 0.62f, 0.95f, 1};
  }
}

// Draws one strip per segment, then gives GameEndAnim the pin and the animator that swings it. The
// pin is a child of the scale, so its x position and the segment edges are in the same coordinates
// and can be compared directly.
void BuildScale(SceneKit& kit, GameObject& box, GameEndAnim& anim) {
  GameObject& scale = kit.Object("MultiplierScale", box, {0, kScaleY}, {600, kScaleHeight});
  for (const Segment& s : kSegments) {
    const float width = s.to - s.from;
    // The x5 segment from -83 to 67 is 150 wide with its centre at -8. It is drawn 146 wide, which
    // leaves a gap of 4 between neighbouring strips. The names x2, x3 and x4 occur twice each, so
    // a strip cannot be told apart by name.
    engine::Image& part = kit.Image("x" + std::to_string(s.times), scale, "ui/barFill",
                                    {(s.from + s.to) / 2, 0}, {width - 4, kScaleHeight});
    part.SetColor(SegmentColour(s.times));
    kit.Text("Label", part.gameObject(), "x" + std::to_string(s.times), {0, 0}, {width, kScaleHeight}, kSegmentFont)
        .SetColor(kStripInk);
  }
  engine::Image& pin = kit.Image("Pin", scale, "ui/pin", {0, kPinAboveScale}, kPinSize);
  anim.miniGamePin = pin.gameObject();
  // The swing's half width and period are GameEndAnim's own constants, so the clip holds no second
  // copy that could drift from them.
  anim.pointerAnim = pin.gameObject().AddComponent<engine::Animator>(
      PopupClips::PinSwing(GameEndAnim::kPinHalfWidth, GameEndAnim::kPinPeriod));
}

// Dereferences parts.anim without a test, so it may only run once BuildWinPanel has set that
// handle. Besides building the popup it fills in the treasure and claim button handles of parts.
void BuildTreasurePopup(SceneKit& kit, GameObject& canvas, WinPanel& parts) {
  GameObject& popup = kit.Popup("TreasurePopup20Star", canvas, kTreasurePanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *popup.FindChild("Panel");
  kit.Localize(kit.Text("Title", box, "Open the treasure chest", kTreasureTitleAt, kTreasureTitleSize,
                        kTreasureTitleFont),
               LabelKeys::openTreasureChest)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("Chest", box, "ui/chest", kChestAt, kChestSize);
  auto& treasure = popup.AddComponent<TreasureBox20Star>();
  treasure.popup = popup;
  treasure.animator = popup.AddComponent<engine::Animator>(PopupClips::Controller(
      {"TreasurePopup", {{"CloseButtonClicked", "PopupEndAnimEvent"}}, ""}));
  kit.Image("CoinIcon", box, "ui/coin", kRewardCoinAt, kRewardIconSize);
  treasure.coinText = kit.Text("CoinCount", box, "0", kRewardCoinAt + kRewardCountOffset, kRewardCountSize, kRewardFont);
  treasure.coinText->SetColor(SceneKit::kPanelInk);
  // The three booster pictures lie on the same spot, so no more than one should be active at a
  // time. None is hidden here; whoever fills in the reward has to choose.
  treasure.imageUndo = kit.Image("ImageUndo", box, "ui/boosterUndo", kRewardBoosterAt, kRewardIconSize).gameObject();
  treasure.imageHint = kit.Image("ImageHint", box, "ui/boosterHint", kRewardBoosterAt, kRewardIconSize).gameObject();
  treasure.imageShuffle =
      kit.Image("ImageShuffle", box, "ui/boosterShuffle", kRewardBoosterAt, kRewardIconSize).gameObject();
  treasure.boosterText =
      kit.Text("BoosterCount", box, "0", kRewardBoosterAt + kRewardCountOffset, kRewardCountSize, kRewardFont);
  treasure.boosterText->SetColor(SceneKit::kPanelInk);
  // Stored with an empty listener, like the plain claim button below, so a click does nothing
  // until the caller adds one.
  parts.treasureClaimX2Button = kit.Button("ClaimX2Button", box, "ui/buttonGreen", "Claim  x2", kClaimX2At, kClaimSize, {});
  kit.Localize(*parts.treasureClaimX2Button, LabelKeys::claimDouble);
  kit.Image("VideoIcon", parts.treasureClaimX2Button->gameObject(), "ui/video", {-170, 0}, {70, 56});
  parts.treasureClaimButton = kit.Button("ClaimButton", box, "ui/button", "Claim", kClaimAt, kClaimSize, {});
  kit.Localize(*parts.treasureClaimButton, LabelKeys::claim);
  parts.treasure = treasure;
  // GameEndAnim gets handles to the same texts and pictures as the treasure script, so a change
  // made through one is seen by the other. The last line of this function closes the loop with a
  // handle back to GameEndAnim.
  parts.anim->treasureBoxForGameWin = popup;
  parts.anim->treasureBoxScript = treasure;
  parts.anim->starRewardCoinText = treasure.coinText;
  parts.anim->starRewardBoosterText = treasure.boosterText;
  parts.anim->imageUndo = treasure.imageUndo;
  parts.anim->imageHint = treasure.imageHint;
  parts.anim->imageShuffle = treasure.imageShuffle;
  treasure.gameEndAnimScript = parts.anim;
}

// Takes the photo-wall button from the win panel because the collect script also drives effects on
// that button, outside its own popup.
void BuildPhotoPopup(SceneKit& kit, GameObject& canvas, GameEndAnim& anim, engine::Button& photoWallButton) {
  GameObject& popup = kit.Popup("PhotoCollectPopup", canvas, kPhotoPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *popup.FindChild("Panel");
  anim.photoCollectObj = popup;
  // The first photo is only a starting picture, and the text below starts blank; GameEndAnim holds
  // both handles so that they can be set for the photo collected.
  anim.photoCollectImage = kit.Image("Photo", box, "photo/1", kPhotoAt, kPhotoSize);
  anim.photoCollectObjText = kit.Text("LevelText", box, "", kPhotoTextAt, kPhotoTextSize, kPhotoFont);
  anim.photoCollectObjText->SetColor(SceneKit::kPanelInk);
  popup.AddComponent<engine::Animator>(GameWinPhotoCollectAnim::Controller());
  auto& collect = popup.AddComponent<GameWinPhotoCollectAnim>();
  collect.gameEndAnimScript = anim;
  // The photo-wall button glows once its photo has been collected.
  auto& glow = photoWallButton.gameObject().AddComponent<engine::Animator>(PopupClips::Pulse());
  // Enabled from the start, it would pulse before any photo had been collected.
  glow.SetEnabled(false);
  collect.btnAnimator = glow;
  auto& sparkle = kit.Object("Sparkle", photoWallButton.gameObject()).AddComponent<engine::ParticleEffect>("photoSparkle");
  // Otherwise the sparkle would go off whenever the button's object is enabled, for instance as
  // the win panel opens.
  sparkle.SetPlayOnEnable(false);
  sparkle.SetDuration(0.8f);
  collect.btnParticle = sparkle;
}

}  // namespace

// The handles in the returned WinPanel do not own anything; the objects belong to the canvas
// hierarchy they are built in.
WinPanel BuildWinPanel(SceneKit& kit, GameObject& canvas) {
  WinPanel parts;
  GameObject& win = kit.Popup("WinPanel", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& box = *win.FindChild("Panel");
  // The manager sits on its own object under the canvas, while GameEndAnim sits on the panel
  // itself. The manager's object therefore stays active while the panel is hidden, so it can be
  // the one to open it.
  auto& manager = kit.Object("EndPanels", canvas).AddComponent<GameUnlockPopupManager>();
  auto& anim = win.AddComponent<GameEndAnim>();
  parts.panel = win;
  parts.popupManager = manager;
  parts.anim = anim;
  anim.winContainer = win;
  // The clip and event names are plain strings, so renaming one of them elsewhere breaks the link
  // without any build error.
  anim.gamePanelAnimator = win.AddComponent<engine::Animator>(PopupClips::Controller(
      {"WinPanel", {{"CloseButtonClicked", "GameWinAnimEndFollowHomeProgressPopup"}}, "RunAnimationsOnWinPanel"}));
  manager.winContainer = win;
  manager.gameEndAnimScript = anim;

  auto& confetti = kit.Object("Confetti", box, {0, 400}).AddComponent<engine::ParticleEffect>("winConfetti");
  // Left for GameEndAnim to start at its moment in the sequence, not as soon as the panel is
  // enabled.
  confetti.SetPlayOnEnable(false);
  confetti.SetDuration(1.2f);
  anim.confetti = confetti;

  manager.winHeadline = kit.Text("Headline", box, "", kHeadlineAt, kHeadlineSize, kHeadlineFont);
  manager.winHeadline->SetColor(SceneKit::kPanelInk);
  // Each star is a stack of three pictures on one spot: the empty back, a plain star and a stamped
  // one. The manager gets the plain set and GameEndAnim the stamped set.
  std::array<engine::Handle<GameObject>, 3> plain, stamped;
  for (int i = 0; i < 3; ++i) {
    // The index less one gives x positions of -210, 0 and 210. Only the middle star is raised, so
    // the heights are 360, 400 and 360.
    const Vec2 at{static_cast<float>(i - 1) * kStarPitch, kStarsY + (i == 1 ? kMiddleStarRise : 0)};
    const std::string n = std::to_string(i + 1);
    kit.Image("StarBack" + n, box, "ui/starEmpty", at, kStarSize);
    plain[i] = kit.Image("Star" + n + "NoEffect", box, "ui/star", at, kStarSize).gameObject();
    stamped[i] = kit.Image("Star" + n, box, "ui/star", at, kStarSize).gameObject();
    // Both filled versions start inactive, so just the empty back shows until a script turns on
    // the stars that were earned.
    plain[i]->SetActive(false);
    stamped[i]->SetActive(false);
  }
  manager.star1NoEffect = plain[0];
  manager.star2NoEffect = plain[1];
  manager.star3NoEffect = plain[2];
  anim.star1 = stamped[0];
  anim.star2 = stamped[1];
  anim.star3 = stamped[2];

  GameObject& slider = kit.Image("StarsSlider", box, "ui/sliderBack", kSliderAt, kSliderSize).gameObject();
  engine::Image& fill = kit.Image("Fill", slider, "ui/sliderFill", {0, 0}, kSliderSize);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  auto& sliderControl = slider.AddComponent<engine::Slider>();
  // The slider works on this fill image, so the image has to exist before the control is set up.
  sliderControl.SetFillImage(&fill);
  engine::Text& sliderText = kit.Text("Text", slider, "0/20", {0, 0}, kSliderTextSize, kSliderFont);
  sliderText.SetColor(kStripInk);
  kit.Image("ChestIcon", box, "ui/chest", kChestIconAt, kChestIconSize);
  // Both scripts get the same slider and text, so whichever writes last decides what is shown.
  anim.gameWinRewardStarsSlider = sliderControl;
  anim.gameWinRewardStarsSliderText = sliderText;
  manager.gameWinRewardStarsSlider = sliderControl;
  manager.gameWinRewardStarsSliderText = sliderText;

  engine::Image& light = kit.Image("CoinLight", box, "ui/light", kCoinAt, kCoinLightSize);
  // Switched off through its object, the same object GameEndAnim receives on the next line to turn
  // it on.
  light.gameObject().SetActive(false);
  anim.coinLight = light.gameObject();
  kit.Image("CoinIcon", box, "ui/coin", kCoinAt, kCoinIconSize);
  // Left-aligned so that longer amounts grow away from the coin. The icon ends at x -25 and this
  // text box starts at -20.
  anim.gameWinCoinText = kit.Text("CoinText", box, "+ 0", kCoinTextAt, kCoinTextSize, kCoinFont,
                                  engine::TextAlignment::MiddleLeft);
  anim.gameWinCoinText->SetColor(SceneKit::kPanelInk);
  manager.gameWinRewardCoins = anim.gameWinCoinText;

  BuildScale(kit, box, anim);
  // The button's own caption stays blank; the x5 label is a separate text that GameEndAnim holds,
  // so the multiplier can be changed while the pin swings. It is shifted right by 40 to make room
  // for the video icon.
  parts.doubleCoinButton = kit.Button("DoubleCoinButton", box, "ui/buttonGreen", "", kDoubleAt, kDoubleSize, {});
  kit.Image("VideoIcon", parts.doubleCoinButton->gameObject(), "ui/video", {-110, 0}, {80, 64});
  anim.doubleBtnText = kit.Text("Label", parts.doubleCoinButton->gameObject(), "x5", {40, 0}, {240, 110}, 60);
  anim.doubleBtnText->SetColor(SceneKit::kGreenButtonInk);

  engine::Button& photoWall =
      kit.Button("PhotoWallButton", box, "ui/buttonRound", "", kPhotoWallAt, kPhotoWallSize,
                 [handle = engine::Handle<GameEndAnim>(anim)] { if (handle) handle->PhotoWallButtonClicked(); });
  kit.Image("Icon", photoWall.gameObject(), "ui/photoWall", {0, 0}, {90, 90});
  anim.photoWallButton = photoWall;
  engine::Button& continueButton =
      kit.Button("ContinueButton", box, "ui/buttonGreen", "Continue", kContinueAt, kContinueSize,
                 [handle = engine::Handle<GameEndAnim>(anim)] { if (handle) handle->ContinueButtonClicked(); });
  kit.Localize(continueButton, LabelKeys::continueOn);
  anim.continueButton = continueButton;
  // The button's appearance hangs on this flag, so the name must match the one used to set it.
  anim.continueButtonAnim = continueButton.gameObject().AddComponent<engine::Animator>(
      PopupClips::ShowOnFlag("ShowContinueBtn"));

  // Needs parts.anim, set above, and completes parts with the treasure handles before it is
  // returned.
  BuildTreasurePopup(kit, canvas, parts);
  BuildPhotoPopup(kit, canvas, anim, photoWall);
  return parts;
}

}  // namespace tritile
