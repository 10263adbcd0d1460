#include "scenes/LuckyWheelBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "boosters/SpecialButtons.h"
#include "levelend/AdmobManager.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/localization/LabelKeys.h"
#include "wheel/LuckyWheelClips.h"
#include "wheel/WheelSectors.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{960, 1400};
constexpr Vec2 kTitleAt{0, 615};
constexpr Vec2 kTitleSize{760, 100};
constexpr float kTitleFont = 62;
constexpr Vec2 kCloseAt{405, 615};
constexpr Vec2 kCloseSize{96, 96};

// The wheel, and on its disc the slots' icons and amounts: each reads from
// the rim inwards, so it turns with its slot.
constexpr Vec2 kWheelAt{0, 130};
constexpr float kWheelSide = 800;
constexpr float kIconRadius = 250;
constexpr Vec2 kIconSize{104, 104};
constexpr float kAmountRadius = 160;
constexpr Vec2 kAmountSize{120, 64};
constexpr float kAmountFont = 50;
constexpr Vec2 kPointerAt{0, 382};
constexpr Vec2 kPointerSize{84, 118};

constexpr Vec2 kSpinAt{0, -430};
constexpr Vec2 kSpinSize{480, 136};
constexpr Vec2 kVideoIconAt{-170, 0};
constexpr Vec2 kVideoIconSize{80, 68};
constexpr Vec2 kNoThanksAt{0, -590};
constexpr Vec2 kNoThanksSize{360, 80};
constexpr float kNoThanksFont = 40;

// What the spin won, over the lower part of the panel; a clear cover over
// the whole panel keeps the spin button from a second press meanwhile.
constexpr Vec2 kRewardAt{0, -470};
constexpr Vec2 kRewardSize{760, 360};
constexpr Vec2 kRewardIconAt{-110, 70};
constexpr Vec2 kRewardIconSize{150, 150};
constexpr Vec2 kRewardAmountAt{90, 70};
constexpr Vec2 kRewardAmountSize{220, 110};
constexpr float kRewardAmountFont = 88;
constexpr Vec2 kClaimAt{0, -95};
constexpr Vec2 kClaimSize{400, 120};

// The level screen's entrance sits right of the booster row, mirroring the
// help button on its left: the board reaches the right edge of the screen
// in many levels (its tiles come up to the top bar), an entrance over it
// would keep the finger from the tiles beneath, and the top bar's free
// places hold the piggy bank and the treasure box.
constexpr Vec2 kEntranceAt{455, -700};
constexpr Vec2 kEntranceSize{104, 104};

void BuildSlots(SceneKit& kit, GameObject& disc, LuckyWheel& wheel) {
  for (int i = 0; i < WheelSectors::kSlotCount; ++i) {
    const float centre = WheelSectors::SlotCentre(i);
    GameObject& slot = kit.Object("Slot" + std::to_string(i), disc, {}, {kWheelSide, kWheelSide});
    // Clockwise on screen is a negative turn for the engine.
    slot.SetLocalRotation(-centre);
    const auto index = static_cast<std::size_t>(i);
    wheel.slot_images[index] = kit.Image("Icon", slot, wheel.icon_coin, {0, kIconRadius}, kIconSize);
    engine::Text& amount = kit.Text("Amount", slot, "", {0, kAmountRadius}, kAmountSize, kAmountFont);
    amount.SetColor(SceneKit::kPanelInk);
    wheel.slot_texts[index] = amount;
  }
}

GameObject& BuildRewardPopup(SceneKit& kit, GameObject& panel, LuckyWheel& wheel, LuckyWheelEndAnim& end) {
  GameObject& cover = kit.Image("RewardPopup", panel, "ui/backdrop", {0, 0}, kPanelSize, true).gameObject();
  cover.GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  GameObject& plate = kit.Image("Plate", cover, "ui/panel", kRewardAt, kRewardSize, true).gameObject();
  wheel.rewardPopupImage = kit.Image("Icon", plate, wheel.icon_coin, kRewardIconAt, kRewardIconSize);
  engine::Text& amount = kit.Text("Amount", plate, "", kRewardAmountAt, kRewardAmountSize, kRewardAmountFont);
  amount.SetColor(SceneKit::kPanelInk);
  wheel.rewardPopupText = amount;
  kit.Localize(kit.Button("ClaimButton", plate, "ui/buttonGreen", "Claim", kClaimAt, kClaimSize,
                          [handle = engine::Handle<LuckyWheelEndAnim>(end)] {
                            if (handle) handle->CloseLuckWheelPopup();
                          }),
               LabelKeys::claim);
  cover.SetActive(false);
  return cover;
}

}  // namespace

LuckyWheelPopup BuildLuckyWheelPopup(SceneKit& kit, GameObject& canvas, LuckyWheelScene scene) {
  const bool level = scene == LuckyWheelScene::level;
  GameObject& popup = kit.Popup("LuckyWheelPopup", canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  GameObject& panel = *popup.FindChild("Panel");
  auto& wheel = popup.AddComponent<LuckyWheel>();
  auto& popupAnimator = popup.AddComponent<engine::Animator>(
      PopupClips::Controller({"LuckyWheelPopup", {{"CloseButtonClicked", "LuckyWheelPopupClosed"}}, ""}));

  kit.Localize(kit.Text("Title", panel, level ? "Need some help?" : "Welcome back!", kTitleAt, kTitleSize, kTitleFont),
               level ? LabelKeys::needHelp : LabelKeys::welcomeBack)
      .SetColor(SceneKit::kPanelInk);

  GameObject& wheelObject = kit.Object("Wheel", panel, kWheelAt, {kWheelSide, kWheelSide});
  wheel.wheelRotation = wheelObject.AddComponent<engine::Animator>(LuckyWheelClips::Controller());
  auto& end = wheelObject.AddComponent<LuckyWheelEndAnim>();
  GameObject& disc = kit.Image(LuckyWheelClips::kDisc, wheelObject, "wheel/disc", {0, 0}, {kWheelSide, kWheelSide})
                         .gameObject();
  BuildSlots(kit, disc, wheel);
  kit.Image("Pointer", wheelObject, "wheel/pointer", kPointerAt, kPointerSize);

  LuckyWheelPopup made;
  engine::Button& spin = kit.Button("SpinButton", panel, "ui/buttonGreen", "Spin!", kSpinAt, kSpinSize, {});
  kit.Localize(spin, LabelKeys::spin);
  if (level) {
    kit.Image("VideoIcon", spin.gameObject(), "ui/video", kVideoIconAt, kVideoIconSize);
    made.closeButton = kit.Button("CloseButton", panel, "ui/buttonRound", "X", kCloseAt, kCloseSize,
                                  [handle = engine::Handle<LuckyWheelEndAnim>(end)] {
                                    if (handle) handle->CloseLuckWheelPopup();
                                  });
    wheel.closeButton = made.closeButton;
  } else {
    spin.AddListener([handle = engine::Handle<LuckyWheel>(wheel)] { if (handle) handle->ADFreeSpinBtnClicked(); });
    engine::Button& no = kit.Button("NoThanksButton", panel, "ui/buttonSmall", "No, thanks", kNoThanksAt, kNoThanksSize,
                                    [handle = engine::Handle<LuckyWheelEndAnim>(end)] {
                                      if (handle) handle->CloseLuckWheelPopup();
                                    });
    no.gameObject().FindChild("Label")->GetComponent<engine::Text>()->SetFontSize(kNoThanksFont);
    kit.Localize(no, LabelKeys::noThanks);
    wheel.luckywheelADFreeButton = spin;
    wheel.nothanksButton = no;
    made.closeButton = no;
  }

  end.popupAnimator = popupAnimator;
  end.luckyWheelScript = wheel;
  end.luckWheelRewardPopup = BuildRewardPopup(kit, panel, wheel, end);
  made.wheel = wheel;
  made.endAnim = end;
  made.spinButton = spin;
  return made;
}

LuckyWheelPopup BuildLevelLuckyWheel(SceneKit& kit, GameObject& canvas, AdmobManager& ads,
                                     SpecialButtons& boosters) {
  LuckyWheelPopup made = BuildLuckyWheelPopup(kit, canvas, LuckyWheelScene::level);
  made.wheel->specialButtonsScript = boosters;
  engine::Handle<LuckyWheel> wheel = made.wheel;
  made.entranceButton = kit.Button("LuckyWheelButton", canvas, "wheel/icon", "", kEntranceAt, kEntranceSize,
                                   [wheel] { if (wheel) wheel->OpenLuckyWheelPopup(); });
  engine::Handle<AdmobManager> admob(ads);
  made.spinButton->AddListener([admob, button = made.spinButton] {
    if (admob && button) admob->LuckyWheelButtonClicked(*button);
  });
  // The video was watched: the wheel turns, shown again if it was closed
  // meanwhile.
  ads.luckyWheelSpin = [wheel] {
    if (!wheel) return;
    wheel->OpenLuckyWheelPopup();
    wheel->StartRotation();
  };
  return made;
}

}  // namespace tritile
