#pragma once

#include <string>

namespace engine {

// The two kinds of full-screen advertisement. A rewarded one pays the viewer
// for watching it to the end; an interstitial pays nothing.
enum class AdFormat { Rewarded, Interstitial };

// Banners sit at the bottom of the screen: Standard is the plain fixed-size
// banner, FullWidth adapts its height to the width of the screen.
enum class BannerSize { Standard, FullWidth };

// What the service reports a watched rewarded advertisement as paying. The
// game decides what it really grants; this is only passed on for the log.
struct AdReward {
  int amount = 1;
  std::string type;
};

}  // namespace engine
