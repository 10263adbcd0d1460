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

// A full-screen ad that the game draws itself, for a service without a
// screen of its own: what shows and how long it still runs.
struct AdToDraw {
  AdFormat format = AdFormat::Interstitial;
  std::string placement;
  float secondsLeft = 0;
};

}  // namespace engine
