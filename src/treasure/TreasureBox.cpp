#include "treasure/TreasureBox.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "boosters/SpecialButtons.h"
#include "engine/ApplicationFocus.h"
#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/services/Clock.h"
#include "engine/services/RandomSource.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/LevelSounds.h"
#include "levelend/RewardRecords.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

std::shared_ptr<const engine::AnimatorController> TreasureBox::Controller() {
  using engine::AnimatedProperty;
  auto c = std::make_shared<engine::AnimatorController>("TreasureBox");
  c->AddBool("TreasureBoxReady");
  c->AddState("Waiting", std::make_shared<engine::AnimationClip>("TreasureBoxWaiting", 1.0f, true));
  auto sway = std::make_shared<engine::AnimationClip>("TreasureBoxReady", 1.6f, true);
  sway->AddTrack("ReadyButton", AnimatedProperty::Rotation,
                 {{0, 0}, {0.1f, 8}, {0.2f, -8}, {0.3f, 6}, {0.4f, -6}, {0.5f, 0}, {1.6f, 0}});
  for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
    sway->AddTrack("ReadyButton", axis, {{0, 1.0f}, {0.25f, 1.1f}, {0.5f, 1.0f}, {1.6f, 1.0f}});
  }
  c->AddState("Ready", sway);
  c->AddTransition("Waiting", "Ready").WhenBool("TreasureBoxReady", true);
  c->AddTransition("Ready", "Waiting").WhenBool("TreasureBoxReady", false);
  return c;
}

void TreasureBox::Awake() {
  // Away from the game the real time went on: the countdown is read again
  // from the saved payment time.
  engine::ApplicationFocus::Of(world()).Listen(*this, [this](bool hasFocus) {
    if (hasFocus) ResumeTreasureBoxCountdown();
  });
  ResumeTreasureBoxCountdown();
}

void TreasureBox::Start() {
  CheckWired({{"cooldownText", bool(cooldownText)},
              {"readyButton", bool(readyButton)},
              {"cooldownPanel", bool(cooldownPanel)},
              {"treasureBoxAnimator", bool(treasureBoxAnimator)},
              {"beforeDialog", bool(beforeDialog)},
              {"beforePopupRandomCoinText", bool(beforePopupRandomCoinText)},
              {"beforePopupImageUndo", bool(beforePopupImageUndo)},
              {"beforePopupImageHint", bool(beforePopupImageHint)},
              {"beforePopupImageShuffle", bool(beforePopupImageShuffle)},
              {"afterDialog", bool(afterDialog)},
              {"afterPopupRandomCoinText", bool(afterPopupRandomCoinText)},
              {"afterPopupImageUndo", bool(afterPopupImageUndo)},
              {"afterPopupImageHint", bool(afterPopupImageHint)},
              {"afterPopupImageShuffle", bool(afterPopupImageShuffle)},
              {"speicalButtonsScript", bool(speicalButtonsScript)}});
  OfferAnEarnedClaim();
}

void TreasureBox::OfferAnEarnedClaim() {
  SaveStore& save = *world().Get<SaveStore>();
  if (save.GetInt(keys::treasureBoxEarned, 0) == 0) return;
  // The ad was watched, and the claim never came: the game was closed or
  // the level left in between. The reward is the player's; the claim is
  // offered again. Without a prepared reward there is nothing to offer.
  if (save.GetString(keys::treasureBoxBooster).empty()) {
    save.SetInt(keys::treasureBoxEarned, 0);
    return;
  }
  claimEarned_ = true;
  SetTreasureBoxPopups();
  if (afterDialog) afterDialog->Show();
}

void TreasureBox::ResumeTreasureBoxCountdown() {
  const engine::Clock* clock = world().services().clock;
  SaveStore* save = world().Get<SaveStore>();
  if (!clock || !save) return;
  const std::int64_t now = clock->UtcSeconds();
  const std::int64_t paidAt = save->GetInt(keys::treasureBoxTimestamp, *keys::treasureBoxTimestamp.FirstValue());
  if (TreasureBoxRules::PaidInTheFuture(now, paidAt)) {
    // A payment after now cannot have happened: the clock was put back, or
    // the save holds nonsense. Taken as paid now, the box opens in one
    // countdown at most, and goes on doing so across restarts.
    save->SetInt(keys::treasureBoxTimestamp, now);
  }
  treasureBoxCountdown = TreasureBoxRules::SecondsLeft(now, paidAt);
}

void TreasureBox::Update(float dt) {
  bool ready = false;
  if (treasureBoxCountdown > 0.0f) {
    DisplayTime(treasureBoxCountdown);
    treasureBoxCountdown -= dt;
  } else {
    treasureBoxCountdown = 0.0f;
    ready = true;
  }
  ShowReady(ready);
}

void TreasureBox::ShowReady(bool ready) {
  ready_ = ready;
  if (treasureBoxAnimator) treasureBoxAnimator->SetBool("TreasureBoxReady", ready);
  if (readyButton && readyButton->activeSelf() != ready) readyButton->SetActive(ready);
  if (cooldownPanel && cooldownPanel->activeSelf() == ready) cooldownPanel->SetActive(!ready);
}

void TreasureBox::DisplayTime(float timeToDisplay) {
  if (!cooldownText) return;
  // The text changes once a second; the frames in between write nothing.
  const auto whole = static_cast<long long>(std::floor(std::max(timeToDisplay, 0.0f)));
  if (whole == shownWholeSeconds_) return;
  shownWholeSeconds_ = whole;
  cooldownText->SetText(TreasureBoxRules::DisplayTime(timeToDisplay));
}

void TreasureBox::TreasureBoxClicked() {
  PlayLevelSound(world(), sounds::button);
  // Only an open box opens its dialog, however the press came.
  if (treasureBoxCountdown > 0.0f) return;
  if (world().Get<SaveStore>()->GetString(keys::treasureBoxBooster).empty()) RenewRewards();
  SetTreasureBoxPopups();
  if (beforeDialog) beforeDialog->Show();
}

void TreasureBox::RenewRewards() {
  engine::RandomSource* random = world().services().random;
  SaveStore& save = *world().Get<SaveStore>();
  const int coins = random ? random->Range(TreasureBoxRules::kFewestCoins, TreasureBoxRules::kMostCoins + 1)
                           : TreasureBoxRules::kFewestCoins;
  const int kind = random ? random->Range(1, 4) : 1;
  save.SetInt(keys::treasureBoxCoins, coins);
  save.SetString(keys::treasureBoxBooster, TreasureBoxRules::BoosterTextOfDraw(kind));
}

void TreasureBox::ShowBooster(BoosterType type, const engine::Handle<engine::GameObject>& undo,
                              const engine::Handle<engine::GameObject>& hint,
                              const engine::Handle<engine::GameObject>& shuffle) {
  if (undo) undo->SetActive(type == BoosterType::undo);
  if (hint) hint->SetActive(type == BoosterType::hint);
  if (shuffle) shuffle->SetActive(type == BoosterType::shuffle);
}

void TreasureBox::SetTreasureBoxPopups() {
  const SaveStore& save = *world().Get<SaveStore>();
  const std::string coins = std::to_string(save.GetInt(keys::treasureBoxCoins));
  if (beforePopupRandomCoinText) beforePopupRandomCoinText->SetText(coins);
  if (afterPopupRandomCoinText) afterPopupRandomCoinText->SetText(coins);
  const BoosterType type = TreasureBoxRules::BoosterFromText(save.GetString(keys::treasureBoxBooster));
  ShowBooster(type, beforePopupImageUndo, beforePopupImageHint, beforePopupImageShuffle);
  ShowBooster(type, afterPopupImageUndo, afterPopupImageHint, afterPopupImageShuffle);
}

void TreasureBox::BeforePopupNoBtnClicked() {
  PlayLevelSound(world(), sounds::button);
  // The prepared reward stays in the save for the next opening.
  if (beforeDialog) beforeDialog->Close();
}

void TreasureBox::EarnedTreasureReward() {
  // Only a prepared reward is paid for: a late second grant of one ad
  // finds the reward already paid and changes nothing.
  if (world().Get<SaveStore>()->GetString(keys::treasureBoxBooster).empty()) return;
  const engine::Clock* clock = world().services().clock;
  if (clock) world().Get<SaveStore>()->SetInt(keys::treasureBoxTimestamp, clock->UtcSeconds());
  ResumeTreasureBoxCountdown();
  claimEarned_ = true;
  world().Get<SaveStore>()->SetInt(keys::treasureBoxEarned, 1);
  SetTreasureBoxPopups();
  if (afterDialog) afterDialog->Show();
}

void TreasureBox::AfterDialogClaimBtnClicked() {
  // One claim per watched ad: a second press, or a press that reached the
  // button some other way, pays nothing.
  if (!claimEarned_) return;
  claimEarned_ = false;
  PlayLevelSound(world(), sounds::coin);
  SaveStore& save = *world().Get<SaveStore>();
  const int coins = save.GetInt(keys::treasureBoxCoins);
  const BoosterType type = TreasureBoxRules::BoosterFromText(save.GetString(keys::treasureBoxBooster));
  save.SetInt(keys::Coins, save.GetInt(keys::Coins) + coins);
  if (speicalButtonsScript) speicalButtonsScript->AddBoosterCount(type, 1);
  SendChestRewardRecords(world(), "treasure_box", coins, type, 1);
  // The next opening prepares a new reward.
  save.SetString(keys::treasureBoxBooster, "");
  save.SetInt(keys::treasureBoxEarned, 0);
  if (afterDialog) afterDialog->Close();
}

void TreasureBox::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["treasureBoxCountdown"] = treasureBoxCountdown;
  fields["ready"] = ready_;
  fields["claimEarned"] = claimEarned_;
  fields["cooldownText"] = cooldownText ? cooldownText->text() : std::string();
}

}  // namespace tritile
