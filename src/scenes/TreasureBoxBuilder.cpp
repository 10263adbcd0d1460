/*
 * Builds the treasure chest of the level screen with its two dialogs, and links them to the ad
 * manager in a second step. BuildTreasureBox makes the chest's ready and resting looks, then one
 * dialog for before the ad and one for after it, and stores the pieces in the TreasureBox
 * component. The yes and claim buttons are left without a handler there; ConnectTreasureBox adds
 * theirs once an AdmobManager is at hand. From then on presses go to the manager, and the reward
 * and the claim come back to the box.
 */
#include "scenes/TreasureBoxBuilder.h"

#include "boosters/SpecialButtons.h"
#include "engine/animation/Animator.h"
#include "levelend/AdmobManager.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;

// In the top bar, between the level caption and the shop button: the
// largest boards reach up to the star timer and fill the screen's width,
// so anywhere under the bar would cover tiles (and catch their presses).
constexpr Vec2 kBoxAt{318, 875};
// Centred at x 318, the box covers 253 to 383. That fits between the caption plate, which ends at
// 190, and the shop button, which starts at 460 - 55 = 405, so a change in the top bar's layout
// has to be checked against this one.
constexpr Vec2 kBoxSize{130, 130};
constexpr Vec2 kChestAt{0, 18};
constexpr Vec2 kChestSize{104, 92};
constexpr Vec2 kLightSize{140, 140};
constexpr Vec2 kTimePlateAt{0, -40};
constexpr Vec2 kTimePlateSize{116, 40};
constexpr Vec2 kTimeSize{108, 36};
constexpr float kTimeFont = 28;
// A resting chest is drawn faded: it cannot be opened yet.
constexpr engine::Color kRestingTint{0.5f, 0.5f, 0.55f, 0.8f};

constexpr Vec2 kDialogSize{760, 760};
constexpr Vec2 kTitleAt{0, 290};
constexpr Vec2 kTitleSize{640, 90};
constexpr float kTitleFont = 56;
constexpr Vec2 kDescriptionAt{0, 200};
constexpr Vec2 kDescriptionSize{660, 70};
constexpr float kDescriptionFont = 40;
constexpr Vec2 kDialogChestAt{0, 70};
constexpr Vec2 kDialogChestSize{200, 180};
constexpr Vec2 kCoinAt{-170, -80};
constexpr Vec2 kBoosterAt{90, -80};
constexpr Vec2 kRewardIconSize{110, 110};
// Added to an icon's place to get its count's: the coin count lands at x -170 + 100 = -70, the
// booster count at 90 + 100 = 190.
constexpr Vec2 kCountOffset{100, 0};
constexpr Vec2 kCountSize{110, 80};
constexpr float kCountFont = 52;
constexpr Vec2 kYesAt{-165, -250};
constexpr Vec2 kNoAt{165, -250};
constexpr Vec2 kAnswerSize{300, 110};
constexpr Vec2 kVideoIconAt{-100, 0};
constexpr Vec2 kVideoIconSize{60, 48};
constexpr Vec2 kClaimAt{0, -250};
constexpr Vec2 kClaimSize{420, 110};

// The pieces of a reward display that change with the reward, handed back so that each dialog's
// set can be stored in its own fields of the box.
struct RewardParts {
  Handle<engine::Text> coins;
  Handle<GameObject> undo, hint, shuffle;
};

// The prepared reward as both dialogs show it: coins, and one of the three
// booster pictures.
RewardParts BuildReward(SceneKit& kit, GameObject& panel) {
  RewardParts parts;
  kit.Image("CoinIcon", panel, "ui/coin", kCoinAt, kRewardIconSize);
  parts.coins = kit.Text("CoinCount", panel, "0", kCoinAt + kCountOffset, kCountSize, kCountFont);
  parts.coins->SetColor(SceneKit::kPanelInk);
  // The three pictures share one place and all are built, so the box has to leave a single one
  // showing.
  parts.undo = kit.Image("ImageUndo", panel, "ui/boosterUndo", kBoosterAt, kRewardIconSize).gameObject();
  parts.hint = kit.Image("ImageHint", panel, "ui/boosterHint", kBoosterAt, kRewardIconSize).gameObject();
  parts.shuffle = kit.Image("ImageShuffle", panel, "ui/boosterShuffle", kBoosterAt, kRewardIconSize).gameObject();
  // The booster count is a fixed "1", which is why no reference to it is returned.
  kit.Text("BoosterCount", panel, "1", kBoosterAt + kCountOffset, kCountSize, kCountFont).SetColor(SceneKit::kPanelInk);
  return parts;
}

// Gives back two things: the panel to put the content in as the result, and the dialog component
// through the `dialog` pointer, which the caller needs for the box's fields.
GameObject& BuildDialog(SceneKit& kit, GameObject& canvas, const std::string& name, TreasureDialog*& dialog) {
  GameObject& popup = kit.Popup(name, canvas, kDialogSize, SceneKit::WhileOpen::playPauses);
  popup.AddComponent<engine::Animator>(TreasureDialog::Controller());
  dialog = &popup.AddComponent<TreasureDialog>();
  return *popup.FindChild("Panel");
}

}  // namespace

TreasureBoxParts BuildTreasureBox(SceneKit& kit, GameObject& canvas, SpecialButtons& boosters) {
  TreasureBoxParts parts;
  GameObject& root = kit.Object("TreasureBox", canvas, kBoxAt, kBoxSize);
  auto& box = root.AddComponent<TreasureBox>();
  // The animator sits on the root rather than on one of the two looks below, because the ready
  // look starts deactivated.
  box.treasureBoxAnimator = root.AddComponent<engine::Animator>(TreasureBox::Controller());
  box.speicalButtonsScript = boosters;
  Handle<TreasureBox> handle(box);

  GameObject& ready = kit.Object("ReadyButton", root, {0, 0}, kBoxSize);
  kit.Image("Light", ready, "ui/light", kChestAt, kLightSize);
  kit.Image("Chest", ready, "ui/chest", kChestAt, kChestSize, true);
  ready.AddComponent<engine::Button>().AddListener([handle] { if (handle) handle->TreasureBoxClicked(); });
  // A new box starts in its resting look: the ready button is off while the cooldown panel made
  // below is left active.
  ready.SetActive(false);
  box.readyButton = ready;

  GameObject& cooldown = kit.Object("CooldownPanel", root, {0, 0}, kBoxSize);
  kit.Image("Chest", cooldown, "ui/chest", kChestAt, kChestSize).SetColor(kRestingTint);
  kit.Plate("TimePlate", cooldown, kTimePlateAt, kTimePlateSize);
  // The "05:00" is a start text; the box gets the label to write the time left.
  box.cooldownText = kit.Text("CooldownText", cooldown, "05:00", kTimePlateAt, kTimeSize, kTimeFont);
  box.cooldownPanel = cooldown;

  // Null only until BuildDialog sets it, which has to come before the uses further down.
  TreasureDialog* before = nullptr;
  GameObject& beforePanel = BuildDialog(kit, canvas, "TreasureBeforeDialog", before);
  kit.Localize(kit.Text("Title", beforePanel, "Notice", kTitleAt, kTitleSize, kTitleFont), LabelKeys::notice)
      .SetColor(SceneKit::kPanelInk);
  kit.Localize(kit.Text("Description", beforePanel, "Watch AD to get rewards", kDescriptionAt, kDescriptionSize,
                        kDescriptionFont),
               LabelKeys::watchAdForRewards)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("Chest", beforePanel, "ui/chest", kDialogChestAt, kDialogChestSize);
  const RewardParts beforeReward = BuildReward(kit, beforePanel);
  // Yes gets no handler here because it starts an ad, which the box does not do itself. No needs
  // no ad and goes straight to the box.
  engine::Button& yes = kit.Button("YesButton", beforePanel, "ui/buttonGreen", "YES", kYesAt, kAnswerSize, {});
  kit.Localize(yes, LabelKeys::yes);
  kit.Image("VideoIcon", yes.gameObject(), "ui/video", kVideoIconAt, kVideoIconSize);
  kit.Localize(kit.Button("NoButton", beforePanel, "ui/button", "NO", kNoAt, kAnswerSize,
                          [handle] { if (handle) handle->BeforePopupNoBtnClicked(); }),
               LabelKeys::no);
  box.beforeDialog = *before;
  box.beforePopupRandomCoinText = beforeReward.coins;
  box.beforePopupImageUndo = beforeReward.undo;
  box.beforePopupImageHint = beforeReward.hint;
  box.beforePopupImageShuffle = beforeReward.shuffle;

  TreasureDialog* after = nullptr;
  GameObject& afterPanel = BuildDialog(kit, canvas, "TreasureAfterDialog", after);
  kit.Localize(kit.Text("Title", afterPanel, "Notice", kTitleAt, kTitleSize, kTitleFont), LabelKeys::notice)
      .SetColor(SceneKit::kPanelInk);
  // The light is 1.6 times the chest, 320 by 288 around 200 by 180, and is made first so that the
  // chest is drawn over it.
  kit.Image("Light", afterPanel, "ui/light", kDialogChestAt, kDialogChestSize * 1.6f);
  kit.Image("Chest", afterPanel, "ui/chest", kDialogChestAt, kDialogChestSize);
  const RewardParts afterReward = BuildReward(kit, afterPanel);
  // Left without a handler like the yes button; the claim also goes through the ad manager first.
  engine::Button& claim = kit.Button("ClaimButton", afterPanel, "ui/buttonGreen", "Claim", kClaimAt, kClaimSize, {});
  kit.Localize(claim, LabelKeys::claim);
  box.afterDialog = *after;
  box.afterPopupRandomCoinText = afterReward.coins;
  box.afterPopupImageUndo = afterReward.undo;
  box.afterPopupImageHint = afterReward.hint;
  box.afterPopupImageShuffle = afterReward.shuffle;

  parts.box = box;
  parts.beforeDialog = before->gameObject();
  parts.yesButton = yes;
  parts.claimButton = claim;
  return parts;
}

// Both buttons in `parts` must still exist, as they are used at once without a test. The manager
// gets the before dialog, two callbacks into the box and the presses of yes and claim.
void ConnectTreasureBox(const TreasureBoxParts& parts, AdmobManager& admob) {
  admob.treasureBoxBeforeDialog = parts.beforeDialog;
  // The callbacks copy the box's handle instead of capturing `parts`, which is a reference and may
  // be gone by the time an ad has finished.
  admob.treasureBoxReward = [box = parts.box] { if (box) box->EarnedTreasureReward(); };
  admob.treasureBoxAfterDialogClaim = [box = parts.box] { if (box) box->AfterDialogClaimBtnClicked(); };
  Handle<AdmobManager> ads(admob);
  // The pressed button is passed along to the manager, so the listener keeps a handle to it too
  // and does nothing unless both are alive.
  parts.yesButton->AddListener([ads, button = parts.yesButton] {
    if (ads && button) ads->BeforePopupYesBtnClicked(*button);
  });
  parts.claimButton->AddListener([ads, button = parts.claimButton] {
    if (ads && button) ads->AfterDialogClaimBtnClicked(*button);
  });
}

}  // namespace tritile
