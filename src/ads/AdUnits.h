#pragma once

#include <string_view>

namespace tritile {

// The ad service's unit identifiers, settings of the build. Our own demo
// service takes any text, so these only need to tell the units apart.
struct AdUnits {
  static constexpr std::string_view rewarded = "tritile-rewarded";
  static constexpr std::string_view interstitial = "tritile-interstitial";
  static constexpr std::string_view banner = "tritile-banner";
  // The stand-alone GameBanner's own unit.
  static constexpr std::string_view gameBanner = "tritile-game-banner";
};

}  // namespace tritile
