/*
 * Connects reward buttons with rewarded videos and payouts. A plain button pays at once with a
 * factor of 1, while a video button only makes a request; Update pays on a later frame, when
 * ZentuvaADs has raised rewardFlag for a purpose owned here. Payouts go through hooks, and a
 * reward whose hook is unset is logged instead of granted. The unlock popups save the new
 * background or theme before they close, and coin and booster gains can be reported to analytics.
 */
#include "ads/AdmobCrossSceneManager.h"

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/RewardVideoRequest.h"
#include "ads/ZentuvaADs.h"
#include "analytics/ZentuvaReqDataCoinGet.h"
#include "analytics/ZentuvaReqDataItemGet.h"
#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/HomeManager.h"
#include "home/HomeStateControl.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {
namespace {

// The booster names the analytics records carry; the boosters module sits
// above this one, so its own text helper is out of reach.
const char* BoosterName(BoosterType type) {
  switch (type) {
    case BoosterType::undo: return "undo";
    case BoosterType::hint: return "hint";
    case BoosterType::shuffle: return "shuffle";
  }
  // An unlisted value gives empty text, not null, so the result can be assigned to a record as it
  // is.
  return "";
}

}  // namespace

// The purposes Update may pay. A type added here also needs a case in Update's switch, or its flag
// is cleared with nothing granted.
bool AdmobCrossSceneManager::OwnsPurpose(RewardType type) {
  return type == RewardType::rv_unlock_coin || type == RewardType::rv_challenge_treasure_box ||
         type == RewardType::rv_challenge_free_play || type == RewardType::rv_dailyreward_giftbox;
}

void AdmobCrossSceneManager::Start() {
  ZentuvaADs* ads = ZentuvaADs::Instance(world());
  if (!ads) return;
  const std::string& scene = world().activeSceneName();
  // The banner belongs to the two scenes of play; starting in any other scene hides it.
  if (scene == "GameScene" || scene == "ChallengeScene") {
    ads->showBottomADBannar();
  } else {
    ads->HideBanner();
  }
}

void AdmobCrossSceneManager::Update(float /*dt*/) {
  ZentuvaADs* ads = ZentuvaADs::Instance(world());
  // A reward for a purpose not owned here keeps its flag raised, so the code that does own it can
  // still find it.
  if (!ads || !ads->rewardFlag || !OwnsPurpose(ads->rewardType)) return;
  // Lowered before paying, so one video is not paid again on the next frame.
  ads->rewardFlag = false;
  switch (ads->rewardType) {
    case RewardType::rv_unlock_coin:
      EarnedUnlockCoinPopupReward(2);
      break;
    case RewardType::rv_challenge_treasure_box:
      EarnedUnlockChallengeTreasureBoxReward(2);
      break;
    case RewardType::rv_challenge_free_play:
      EarnedChallengeFreePlay();
      break;
    case RewardType::rv_dailyreward_giftbox:
      EarnedDailyRewardGiftBoxReward(3);
      break;
    default:
      break;
  }
}

// Locks the button against repeated presses and unlocks it after the given seconds.
void AdmobCrossSceneManager::StopContinusClick(engine::Button& button, float seconds) {
  button.SetInteractable(false);
  // The delayed task holds a handle, not the reference: the button may be destroyed before the
  // time is up, and the handle then tests false.
  Invoke([handle = engine::Handle<engine::Button>(button)] {
    if (handle) handle->SetInteractable(true);
  }, seconds);
}

bool AdmobCrossSceneManager::RequestRewardVideo(RewardType type) {
  // The qualification is needed: inside the class, the plain name finds this one-argument member
  // and hides the free function.
  return tritile::RequestRewardVideo(world(), type, tipBannerScript.get());
}

// Pays nothing itself. The doubled gift comes through Update once the video has earned it, so a
// video that earns nothing leaves the gift unpaid.
void AdmobCrossSceneManager::UnlockCoinPopupX2BtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  RequestRewardVideo(RewardType::rv_unlock_coin);
}

void AdmobCrossSceneManager::UnlockCoinPopupBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  EarnedUnlockCoinPopupReward(1);
}

void AdmobCrossSceneManager::ChallengeFreePlayBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  RequestRewardVideo(RewardType::rv_challenge_free_play);
}

void AdmobCrossSceneManager::ChallengeTresureBoxDoubleBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  RequestRewardVideo(RewardType::rv_challenge_treasure_box);
}

void AdmobCrossSceneManager::ChallengeTreasureBoxBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  EarnedUnlockChallengeTreasureBoxReward(1);
}

void AdmobCrossSceneManager::UnlockBgPopupOkBtnClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  // With an id of 0 or less nothing is saved, but the popup still closes.
  if (SaveStore* save = world().Get<SaveStore>(); save && unlockingBgId > 0) {
    save->SetInt(keys::BgStatus(unlockingBgId), 2);
    save->SetInt(keys::NextLevelBgID, unlockingBgId);
    save->SetInt(keys::AlbumNewTagBgID, unlockingBgId);
  }
  // The step ends where the popup has finished closing.
  if (closeUnlockBgPopup) closeUnlockBgPopup();
}

// Saves like the background popup, but ends the home step here, right after asking the popup to
// close, instead of leaving that to the end of the closing.
void AdmobCrossSceneManager::UnlockThemePopupOkBtnClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  if (SaveStore* save = world().Get<SaveStore>(); save && unlockingThemeId > 0) {
    save->SetInt(keys::ThemeStatus(unlockingThemeId), 2);
    save->SetInt(keys::NextLevelThemeID, unlockingThemeId);
    save->SetInt(keys::AlbumNewTagThemeID, unlockingThemeId);
  }
  if (closeUnlockThemePopup) closeUnlockThemePopup();
  if (stateControl) stateControl->EndCurrentStep();
}

void AdmobCrossSceneManager::EarnedUnlockCoinPopupReward(int times) {
  if (HasHook(bool(unlockCoinPopupReward), "EarnedUnlockCoinPopupReward")) unlockCoinPopupReward(times);
}

void AdmobCrossSceneManager::GrantUnlockCoins(int times) {
  // Both buttons lead here, the video's one a frame later: the gift is paid
  // by whichever comes first.
  if (unlockCoinsPaid_) return;
  // Set before anything is paid, so a second call returns early whatever happens further down.
  unlockCoinsPaid_ = true;
  SoundManager::PlaySound(world(), sounds::coin);
  // The amount is read from the popup's label: "x50" with times 2 gives 100. Without a label the
  // text is empty and the gift is 0 coins.
  const int coins = times * CoinAmountOf(unlockCoinText ? unlockCoinText->text() : std::string());
  if (SaveStore* save = world().Get<SaveStore>()) {
    const int total = save->GetInt(keys::Coins) + coins;
    save->SetInt(keys::Coins, total);
    // Takes the new total, not the gain, so the display matches what was just saved.
    if (homeManager) homeManager->UpdateHomeSceneCoinBulletins(total);
  }
  unlockCoinsGranted_ = coins;
  if (closeUnlockCoinPopup) closeUnlockCoinPopup();
  if (stateControl) stateControl->EndCurrentStep();
  SendZentuvaCoinGetLog("unlock_coin_popup", coins);
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->CallSendAppsFlyerEvent("af_rv_unlock_coin");
}

// Drops every 'x' and accepts the rest only if all of it is a number that fits an int and is not
// negative. So "x50" gives 50, while "1,000", empty text and a number too large all give 0.
int AdmobCrossSceneManager::CoinAmountOf(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c != 'x') digits += c;
  }
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // from_chars stops at the first character it can't use and still reports success, so "50a" would
  // pass as 50 without the check that ptr reached the end.
  if (ec != std::errc() || ptr != end || value < 0) return 0;
  return value;
}

void AdmobCrossSceneManager::EarnedUnlockChallengeTreasureBoxReward(int times) {
  if (HasHook(bool(challengeTreasureBoxReward), "EarnedUnlockChallengeTreasureBoxReward")) {
    challengeTreasureBoxReward(times);
  }
}

void AdmobCrossSceneManager::EarnedChallengeFreePlay() {
  if (HasHook(bool(challengeFreePlayReward), "EarnedChallengeFreePlay")) challengeFreePlayReward();
}

void AdmobCrossSceneManager::EarnedDailyRewardGiftBoxReward(int times) {
  if (HasHook(bool(dailyRewardGiftBoxReward), "EarnedDailyRewardGiftBoxReward")) {
    dailyRewardGiftBoxReward(times);
  }
}

// Without the SDK object no record is made or sent, and the payout that called this is not
// affected.
void AdmobCrossSceneManager::SendZentuvaCoinGetLog(const std::string& g_get_source, int coinCount) {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world());
  if (!sdk) return;
  auto coin = sdk->NewRecord<ZentuvaReqDataCoinGet>();
  coin.g_coin_type = "coin";
  coin.g_get_source = g_get_source;
  coin.g_get_count = coinCount;
  // The record also goes to the debug log, as "[Zentuva] g_coin_get : ...".
  sdk->SendEvent("g_coin_get", coin);
}

void AdmobCrossSceneManager::SendZentuvaBoosterGetLog(BoosterType boosterType, int boosterCount,
                                                      const std::string& g_get_source) {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world());
  if (!sdk) return;
  auto item = sdk->NewRecord<ZentuvaReqDataItemGet>();
  item.g_item_type = BoosterName(boosterType);
  item.g_get_source = g_get_source;
  item.g_get_count = boosterCount;
  sdk->SendEvent("g_item_get", item);
}

// Takes the hook as a plain bool because the hooks differ in signature: free play has no argument,
// the others take a factor. Callers invoke their hook only when this returns true; otherwise the
// reward's name goes to the log.
bool AdmobCrossSceneManager::HasHook(bool hooked, const char* reward) const {
  if (hooked) return true;
  if (const GlobalVariables* globals = world().Get<GlobalVariables>()) {
    globals->PrintZentuvaLog(std::string("[8.1] ") + reward + " - nothing in this scene grants it");
  }
  return false;
}

void AdmobCrossSceneManager::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["unlockingBgId"] = unlockingBgId;
  fields["unlockingThemeId"] = unlockingThemeId;
  fields["unlockCoinsPaid"] = unlockCoinsPaid_;
  fields["unlockCoinsGranted"] = unlockCoinsGranted_;
}

// Like the other video buttons, it locks itself and leaves the payout to Update, which applies
// this gift's own factor.
void AdmobCrossSceneManager::DailyRewardGiftBoxDoubleBtnClicked(engine::Button& button) {
  StopContinusClick(button, kAdLockSeconds);
  RequestRewardVideo(RewardType::rv_dailyreward_giftbox);
}

}  // namespace tritile
