#include "ads/AdmobCrossSceneManager.h"

#include <string>

#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/services/Device.h"
#include "foundation/GlobalVariables.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {

bool AdmobCrossSceneManager::OwnsPurpose(RewardType type) {
  return type == RewardType::rv_unlock_coin || type == RewardType::rv_challenge_treasure_box ||
         type == RewardType::rv_challenge_free_play || type == RewardType::rv_dailyreward_giftbox;
}

void AdmobCrossSceneManager::Start() {
  ZentuvaADs* ads = ZentuvaADs::Instance(world());
  if (!ads) return;
  const std::string& scene = world().activeSceneName();
  if (scene == "GameScene" || scene == "ChallengeScene") {
    ads->showBottomADBannar();
  } else {
    ads->HideBanner();
  }
}

void AdmobCrossSceneManager::Update(float /*dt*/) {
  ZentuvaADs* ads = ZentuvaADs::Instance(world());
  if (!ads || !ads->rewardFlag || !OwnsPurpose(ads->rewardType)) return;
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

void AdmobCrossSceneManager::EarnedUnlockCoinPopupReward(int times) {
  if (HasHook(bool(unlockCoinPopupReward), "EarnedUnlockCoinPopupReward")) unlockCoinPopupReward(times);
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

bool AdmobCrossSceneManager::HasHook(bool hooked, const char* reward) const {
  if (hooked) return true;
  if (const GlobalVariables* globals = world().Get<GlobalVariables>()) {
    globals->PrintZentuvaLog(std::string("[8.1] ") + reward + " - nothing in this scene grants it");
  }
  return false;
}

void AdmobCrossSceneManager::DailyRewardGiftBoxDoubleBtnClicked(engine::Button& button) {
  button.SetInteractable(false);
  Invoke([handle = engine::Handle<engine::Button>(button)] {
    if (handle) handle->SetInteractable(true);
  }, kDailyGiftAdLockSeconds);
  // The home screen shows its tips on a banner of its own when it has one.
  engine::GameObject* bannerObject = world().Find("Canvas/TipBanner");
  TipBanner* banner = bannerObject ? bannerObject->GetComponent<TipBanner>() : nullptr;
  const engine::Device* device = world().services().device;
  if (!device || !device->IsInternetReachable()) {
    if (banner) banner->ShowTip(TipsType::NoNetwork);
    return;
  }
  ZentuvaADs* ads = ZentuvaADs::Instance(world());
  if (!ads) return;
  if (!ads->checkRewardVideoReady() && banner) banner->ShowTip(TipsType::AdLoading);
  ads->rewardType = RewardType::rv_dailyreward_giftbox;
  ads->showRewardVideoWithAdScene();
}

}  // namespace tritile
