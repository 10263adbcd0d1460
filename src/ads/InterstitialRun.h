#pragma once

#include <cstdint>

namespace tritile {

// When the next interstitial may show. It lasts for one run of the game and is
// never saved, so a restart starts from these values again.
struct InterstitialRun {
  // Unix seconds when the last interstitial closed. Wider than 32 bits so a
  // clock past 2038 still paces interstitials.
  std::int64_t interstitialTimestamp = 1605052800;
  // Set after the win-coin rewarded video; the next interstitial occasion is skipped.
  bool stopInterstitialAfterRewardVideo = false;
  // The first interstitial occasion after start is skipped.
  bool stopInterstitialWhenFirstEnterGame = true;
};

}  // namespace tritile
