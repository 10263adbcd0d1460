#pragma once

#include <string_view>

#include "engine/services/AdTypes.h"

namespace engine {

// Notifications of the ad service. Each has an empty default so a listener
// only writes what it cares about.
//
// OnRewardEarned may arrive at any moment, also outside the frame loop (on a
// service's own thread): it must only record the reward (set a flag) for the
// next frame to grant, and touch nothing else. The other notifications come
// on the frame loop, from AdService::Advance or from the viewer's input, and
// may call the service again (e.g. load the next ad from OnAdClosed).
class AdListener {
 public:
  virtual ~AdListener() = default;

  // The placement's ad finished loading and may be shown.
  virtual void OnAdLoaded(AdFormat /*format*/, std::string_view /*placement*/) {}
  // Loading failed (no network, nothing to show); the placement stays empty.
  virtual void OnAdFailedToLoad(AdFormat /*format*/, std::string_view /*placement*/) {}
  // A full-screen ad went away, watched to the end or closed early. For a
  // rewarded ad that pays, OnRewardEarned came before this.
  virtual void OnAdClosed(AdFormat /*format*/, std::string_view /*placement*/) {}
  // The viewer watched the rewarded ad of the placement to the end.
  virtual void OnRewardEarned(std::string_view /*placement*/, const AdReward& /*reward*/) {}
};

}  // namespace engine
