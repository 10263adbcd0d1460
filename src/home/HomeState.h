#pragma once

#include <cstdint>

namespace tritile {

// The steps of the popup sequence that follows a won level on the home
// scene; `origin` is the home page at rest.
enum class HomeState : std::int32_t {
  origin = 0,
  themeProgress = 1,
  themeUnlock = 2,
  challengeUnlock = 3,
  goldProgress = 4,
  goldUnlock = 5,
  bgProgress = 6,
  bgJigsaw = 7,
  bgUnlock = 8,
  goldBrickGain = 9,
};

// The state's name as the code spells it ("themeProgress"); "unknown" for
// a value outside the list.
const char* HomeStateName(HomeState state);

}  // namespace tritile
