/*
 * Maps a level number to its difficulty look and the look to a printable name. Up to level 80 the
 * two lists decide; above that the last digit does.
 */
#include "leveldesigner/StartButtonLook.h"

#include <algorithm>
#include <array>

namespace leveldesigner {

StartButtonLook LookOfLevel(int level) {
  static constexpr std::array<int, 10> hardLevels = {23, 28, 35, 40, 44, 49, 54, 65, 75, 214};
  static constexpr std::array<int, 3> superHardLevels = {59, 69, 79};
  if (level <= 20) return StartButtonLook::normal;
  if (std::find(hardLevels.begin(), hardLevels.end(), level) != hardLevels.end()) {
    return StartButtonLook::hard;
  }
  if (std::find(superHardLevels.begin(), superHardLevels.end(), level) != superHardLevels.end()) {
    return StartButtonLook::superHard;
  }
  if (level <= 80) return StartButtonLook::normal;
  // The lists were searched first, so 214 is already hard here and 215 stays normal in its place.
  // Otherwise 85 is hard and 89 super hard.
  if (level % 10 == 5 && level != 215) return StartButtonLook::hard;
  if (level % 10 == 9) return StartButtonLook::superHard;
  return StartButtonLook::normal;
}

const char* LookName(StartButtonLook look) {
  switch (look) {
    case StartButtonLook::hard:
      return "hard";
    case StartButtonLook::superHard:
      return "super hard";
    default:
      return "normal";
  }
}

}  // namespace leveldesigner
