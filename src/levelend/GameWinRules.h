#pragma once

#include <array>

namespace tritile {

// The rules of the win panel that need no scene: which stars are new, how
// far the 20-star slider goes and what the swinging pin's place pays.
class GameWinRules {
 public:
  // Stars the slider collects before its treasure opens.
  static constexpr int kTreasureStars = 20;
  // The slider fills and empties at these rates, in stars per second.
  static constexpr float kSliderFillSpeed = 5.0f;
  static constexpr float kSliderEmptySpeed = 20.0f;

  struct NewStars {
    int count = 0;
    // Per star picture 1, 2, 3: whether it stamps in as new.
    std::array<bool, 3> isNew{};
  };

  // The stars of this win that improve on the level's best: only those
  // animate, and only those reach the slider.
  static NewStars StarsToAnimate(int earned, int best);
  // The slider's stars after adding `added` to `collected`: never past 20.
  static int SliderTarget(int collected, int added);
  // The multiplier of the coin ad for the pin's horizontal local place:
  // 5 in the middle, falling to 2 at both ends.
  static int Multiplier(float pinX);
};

}  // namespace tritile
