#pragma once

#include <array>
#include <cstdint>

namespace tritile {

// The levels of the cat: a level of this list shows a cat photo frame, its win
// unlocks the photo wall's photo, and the home progress bar marks it with a
// cat. One list under three names; the position of a level in it picks its
// frame and its photo.
struct CatPhotoLevels {
  static constexpr std::array<std::int32_t, 12> catFrameLevels = {7,  13, 22, 31, 42, 49,
                                                                  59, 67, 77, 87, 95, 105};
  static constexpr const std::array<std::int32_t, 12>& unlockPhotoLevels = catFrameLevels;
  static constexpr const std::array<std::int32_t, 12>& progressBarCatIndicatorLevels =
      catFrameLevels;
};

}  // namespace tritile
