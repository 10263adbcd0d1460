/*
 * Shows a bottom banner through the ad service, hiding the component's earlier one before asking
 * for another.
 */
#include "ads/GameBanner.h"

#include "engine/World.h"
#include "engine/services/AdService.h"

namespace tritile {

void GameBanner::RequestBanner() {
  engine::AdService* ads = world().services().ads;
  if (!ads) return;
  ads->Initialize();
  if (hasBanner_) ads->HideBanner();
  ads->ShowBanner(unitId, engine::BannerSize::Standard);
  hasBanner_ = true;
}

}  // namespace tritile
