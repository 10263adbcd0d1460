/*
 * Turns a reward button press into a gateway request, checking the network first; a missing device
 * service counts as offline.
 */
#include "ads/RewardVideoRequest.h"

#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/services/Device.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {

bool RequestRewardVideo(const engine::World& world, RewardType type, TipBanner* tips) {
  const engine::Device* device = world.services().device;
  if (!device || !device->IsInternetReachable()) {
    if (tips) tips->ShowTip(TipsType::NoNetwork);
    return false;
  }
  ZentuvaADs* ads = ZentuvaADs::Instance(world);
  if (!ads) return false;
  if (!ads->checkRewardVideoReady() && tips) tips->ShowTip(TipsType::AdLoading);
  // Set before the show call, because the gateway's reward handling reads the purpose from here.
  ads->rewardType = type;
  ads->showRewardVideoWithAdScene();
  return true;
}

}  // namespace tritile
