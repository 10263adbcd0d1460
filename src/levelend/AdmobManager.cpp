/*
 * Connects the level scene's buttons to rewarded videos and to the rewards they earn. A button
 * handler locks its button and requests a video for one RewardType; Update later finds rewardFlag
 * set on ZentuvaADs and calls the matching Earned method or hook. Request and grant are thus
 * separate in time, and the grant relies on state kept elsewhere, such as the shop's boosterType
 * or the win panel's doubleBtnCount. Reviving by coins and the single treasure claim skip the
 * video and call the Earned methods directly.
 */
#include "levelend/AdmobManager.h"

#include <nlohmann/json.hpp>

#include "ads/InterstitialRun.h"
#include "ads/ReviveTuning.h"
#include "ads/RewardVideoRequest.h"
#include "ads/ZentuvaADs.h"
#include "analytics/ZentuvaReqDataItemGet.h"
#include "analytics/ZentuvaSDK.h"
#include "boosters/BoosterIncreaseAnim.h"
#include "boosters/BoosterTypeText.h"
#include "boosters/SpecialButtons.h"
#include "economy/Shop.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/services/Device.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/LevelAnalytics.h"
#include "level/LevelSounds.h"
#include "levelend/GameEndAnim.h"
#include "levelend/GameEndLoseAnim.h"
#include "levelend/TreasureBox20Star.h"
#include "levelend/UnlockSlotPopup.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {

// Update leaves a flag alone when this returns false, so another dispatcher can still take it. A
// type listed here also needs a case in Update's switch, or its flag would be cleared with nothing
// granted.
bool AdmobManager::OwnsPurpose(RewardType type) {
  switch (type) {
    case RewardType::rv_treasure_box:
    case RewardType::rv_revive:
    case RewardType::rv_treasure_box_for_game_win:
    case RewardType::rv_piggybank:
    case RewardType::rv_luckywheel:
    case RewardType::rv_unlock_slot:
    case RewardType::rv_booster_undo:
    case RewardType::rv_booster_hint:
    case RewardType::rv_booster_shuffle:
    case RewardType::rv_gamewin_coin:
      return true;
    default:
      return false;
  }
}

void AdmobManager::Start() {
  // The four hooks and treasureBoxBeforeDialog are not in this list; their uses cope with them
  // being unset.
  CheckWired({{"gameManagerScript", bool(gameManagerScript)},
              {"losePopupScript", bool(losePopupScript)},
              {"winPopupScript", bool(winPopupScript)},
              {"gameWin20StarScript", bool(gameWin20StarScript)},
              {"speicalButtonsScript", bool(speicalButtonsScript)},
              {"boosterIncreaseAnimScript", bool(boosterIncreaseAnimScript)},
              {"shopScript", bool(shopScript)},
              {"unlockSlotPopupScript", bool(unlockSlotPopupScript)},
              {"tipBannerScript", bool(tipBannerScript)},
              {"gameWinDoubleCoinButton", bool(gameWinDoubleCoinButton)}});
}

void AdmobManager::Update(float) {
  ZentuvaADs* ads = ZentuvaADs::Instance(world());
  if (!ads || !ads->rewardFlag || !OwnsPurpose(ads->rewardType)) return;
  // Cleared before the grant: the next frame sees no flag, whatever the
  // grant does.
  ads->rewardFlag = false;
  // Counts the flags taken, even when the grant then finds its target absent.
  ++grants_;
  switch (ads->rewardType) {
    case RewardType::rv_treasure_box: EarnedTreasureReward(); break;
    case RewardType::rv_revive: EarnedReviveReward(); break;
    // The video path pays the treasure twice; GameWin20StarRewardBtnClicked passes 1 without a
    // video.
    case RewardType::rv_treasure_box_for_game_win: EarnedTreasureForGameWinReward(2); break;
    case RewardType::rv_piggybank: EarnedPiggyReward(); break;
    case RewardType::rv_luckywheel: RunHook(luckyWheelSpin, "lucky wheel spin"); break;
    case RewardType::rv_unlock_slot: EarnedUnlockSlotReward(); break;
    case RewardType::rv_booster_undo:
    case RewardType::rv_booster_hint:
    case RewardType::rv_booster_shuffle: EarnedBoosterReward(); break;
    case RewardType::rv_gamewin_coin: EarnedGameWinCoinReward(); break;
    default: break;
  }
}

// Blocks repeated presses by switching the button off and back on after the given seconds. The
// lambda keeps a handle and tests it, as the button may be destroyed before the delay is over.
void AdmobManager::StopContinusClick(engine::Button& button, float seconds) {
  button.SetInteractable(false);
  Invoke([handle = engine::Handle<engine::Button>(button)] {
    if (handle) handle->SetInteractable(true);
  }, seconds);
}

// A world without a device service counts as offline.
bool AdmobManager::Online() const {
  const engine::Device* device = world().services().device;
  return device && device->IsInternetReachable();
}

void AdmobManager::ShowTip(TipsType tip) const {
  if (tipBannerScript) tipBannerScript->ShowTip(tip);
}

bool AdmobManager::RequestRewardVideo(RewardType type) {
  // The qualified name is needed: inside the class the plain name finds this member and not the
  // free function of the same name.
  return tritile::RequestRewardVideo(world(), type, tipBannerScript.get());
}

// Returns true only when a hook was plugged in and run. Otherwise the reward is lost apart from a
// log line, because Update has already cleared the flag.
bool AdmobManager::RunHook(const std::function<void()>& hook, const char* reward) const {
  if (hook) {
    hook();
    return true;
  }
  if (const GlobalVariables* globals = world().Get<GlobalVariables>()) {
    globals->PrintZentuvaLog(std::string("[8.1] ") + reward + " - nothing in this scene grants it");
  }
  return false;
}

// Reports the revive as a level start, with the saved level, background and theme. The SaveStore
// must exist in the world; the level defaults to 1 when none is saved.
void AdmobManager::SendReviveStart() {
  const SaveStore& save = *world().Get<SaveStore>();
  SendLevelStart(world(), save.GetInt(keys::CurrentLevel, 1), save.GetInt(keys::CurrentBgID),
                 save.GetInt(keys::CurrentThemeID), "revive");
}

void AdmobManager::BoosterButtonClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  // The shop knows which booster was offered; without a shop, undo is assumed. The chosen type
  // only sets the purpose of the video, as EarnedBoosterReward asks the shop again when it grants.
  const BoosterType type = shopScript ? shopScript->boosterType : BoosterType::undo;
  RequestRewardVideo(type == BoosterType::hint      ? RewardType::rv_booster_hint
                     : type == BoosterType::shuffle ? RewardType::rv_booster_shuffle
                                                    : RewardType::rv_booster_undo);
}

void AdmobManager::ReviveByAdBtnClicked(engine::Button& button) {
  StopContinusClick(button, kReviveLockSeconds);
  SendReviveStart();
  RequestRewardVideo(RewardType::rv_revive);
}

void AdmobManager::ReviveByCoinBtnClicked(engine::Button& button) {
  PlayLevelSound(world(), sounds::button);
  StopContinusClick(button, kReviveLockSeconds);
  // Only a lost level can be revived: a press that comes after the panel
  // has gone costs nothing.
  if (!gameManagerScript || !IsGameStateGameOver(gameManagerScript->gameState)) return;
  SendReviveStart();
  SaveStore& save = *world().Get<SaveStore>();
  const int coins = save.GetInt(keys::Coins);
  // Having exactly the price is enough. The amount is taken before the revive, and the game-over
  // test above is the same one EarnedReviveReward makes, so the payment is not followed by a
  // refusal there.
  if (coins < ReviveTuning::reviveByCoinAmount) {
    ShowTip(TipsType::NoCoins);
    return;
  }
  save.SetInt(keys::Coins, coins - ReviveTuning::reviveByCoinAmount);
  // Refreshes the coins on the lose panel after the payment, before EarnedReviveReward closes it.
  if (losePopupScript) losePopupScript->SetCoinBulletin();
  EarnedReviveReward();
}

void AdmobManager::GameWin20StarRewardX2BtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  RequestRewardVideo(RewardType::rv_treasure_box_for_game_win);
}

void AdmobManager::GameWin20StarRewardBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  EarnedTreasureForGameWinReward(1);
}

void AdmobManager::BeforePopupYesBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  // Tested before the dialog is hidden, so an offline player keeps the offer on screen and can try
  // again after the lock.
  if (!Online()) {
    ShowTip(TipsType::NoNetwork);
    return;
  }
  PlayLevelSound(world(), sounds::button);
  if (treasureBoxBeforeDialog) treasureBoxBeforeDialog->SetActive(false);
  RequestRewardVideo(RewardType::rv_treasure_box);
}

void AdmobManager::AfterDialogClaimBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  // No video here: the claim hook runs on the press itself.
  RunHook(treasureBoxAfterDialogClaim, "treasure box claim");
}

void AdmobManager::PiggyButtonClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  RequestRewardVideo(RewardType::rv_piggybank);
}

void AdmobManager::LuckyWheelButtonClicked(engine::Button& button) {
  StopContinusClick(button, kLuckyWheelLockSeconds);
  RequestRewardVideo(RewardType::rv_luckywheel);
}

void AdmobManager::UnlockSlotWatchAdButtonClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  RequestRewardVideo(RewardType::rv_unlock_slot);
}

void AdmobManager::GameWinDoubleCoinBtnClicked() {
  // Offline leaves the button and the pointer untouched, so the offer is not used up.
  if (!Online()) {
    ShowTip(TipsType::NoNetwork);
    return;
  }
  if (gameWinDoubleCoinButton) {
    // Unlike the other ad buttons this one gets no timed unlock; it stays off after the request.
    gameWinDoubleCoinButton->SetInteractable(false);
    // Spent for this win: it greys, so it no longer looks like an offer.
    if (auto* body = gameWinDoubleCoinButton->gameObject().GetComponent<engine::Image>()) body->SetColor(kSpentButtonTint);
    // The pulsing animation is switched off along with the button.
    if (auto* pulse = gameWinDoubleCoinButton->gameObject().GetComponent<engine::Animator>()) pulse->SetEnabled(false);
  }
  // Must come before the video: it freezes doubleBtnCount at the place where the player pressed,
  // and EarnedGameWinCoinReward multiplies by that count later.
  if (winPopupScript) winPopupScript->StopMiniGamePointer();
  RequestRewardVideo(RewardType::rv_gamewin_coin);
}

void AdmobManager::EarnedReviveReward() {
  // The video may end after the level has left the game-over state; then nothing is revived, and
  // no event is sent.
  if (!gameManagerScript || !IsGameStateGameOver(gameManagerScript->gameState)) return;
  if (losePopupScript) losePopupScript->CloseForRevive();
  // From a full bar the last three tiles go back and the board is
  // shuffled; after an explosion the board stays as it is.
  gameManagerScript->Revive();
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->CallSendAppsFlyerEvent("af_rv_revive");
  PlayNextLevelMusic(world());
}

void AdmobManager::EarnedBoosterReward() {
  // Read now and captured by value, so a change of the shop's selection during the delay does not
  // change the booster given.
  const BoosterType type = shopScript ? shopScript->boosterType : BoosterType::undo;
  // The booster arrives on the row with its show, once the offer is gone.
  Invoke([this, type] {
    // Exactly one of the two paths adds the booster: the animated one if it is wired, else the
    // plain count. Running both would give two.
    if (boosterIncreaseAnimScript) {
      boosterIncreaseAnimScript->IncreaseBoosterWithAnim(type, 1);
    } else if (speicalButtonsScript) {
      speicalButtonsScript->AddBoosterCount(type, 1);
    }
  }, kBoosterRewardDelay);
  // Runs at once, before the delayed lambda above.
  if (shopScript && shopScript->boosterPopup) shopScript->boosterPopup->SetActive(false);
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) {
    // Records one booster of this type as gained from a reward video. The extra AppsFlyer event
    // goes out for hints alone.
    auto item = sdk->NewRecord<ZentuvaReqDataItemGet>();
    item.g_item_type = BoosterTypeText(type);
    item.g_get_source = "panel_booster_reward_video";
    item.g_get_count = 1;
    sdk->SendEvent("g_item_get", item);
    if (type == BoosterType::hint) sdk->CallSendAppsFlyerEvent("af_rv_booster_hint");
  }
}

void AdmobManager::EarnedTreasureForGameWinReward(int times) {
  // Passes the multiplier on; the amount itself is settled by the treasure box.
  if (gameWin20StarScript) gameWin20StarScript->EarnedTreasureForGameWinReward(times);
}

void AdmobManager::EarnedTreasureReward() {
  PlayLevelSound(world(), sounds::popup20Star);
  // The sound plays whether or not a hook is there to grant the reward.
  RunHook(treasureBoxReward, "EarnedTreasureReward");
}

void AdmobManager::EarnedPiggyReward() {
  PlayLevelSound(world(), sounds::gameWinSlider);
  RunHook(piggyBankReward, "EarnedPiggyReward");
}

void AdmobManager::EarnedUnlockSlotReward() {
  if (unlockSlotPopupScript) unlockSlotPopupScript->EarnedUnlockSlotReward();
}

void AdmobManager::EarnedGameWinCoinReward() {
  // One multiplication per win: a second grant would multiply the
  // multiplied coins again.
  if (gameWinCoinGranted_ || !winPopupScript) return;
  gameWinCoinGranted_ = true;
  // With 20 coins on the panel and the pointer stopped at x3, the new target is 60.
  winPopupScript->SetCoinTargetForAD(winPopupScript->coinTargetValue() * winPopupScript->doubleBtnCount);
  winPopupScript->PlayCountingCoinSFX();
  // Tells the interstitial logic that a reward video was watched for this win.
  if (InterstitialRun* run = world().Get<InterstitialRun>()) run->stopInterstitialAfterRewardVideo = true;
}

void AdmobManager::DescribeFields(nlohmann::ordered_json& fields) const { fields["grants"] = grants_; }

}  // namespace tritile
