/*
 * Works out the win panel's numbers as pure functions: each result depends on the arguments alone.
 * Inputs outside a range are clamped rather than rejected.
 */
#include "levelend/GameWinRules.h"

#include <algorithm>

#include "levelend/GameWinAnimStatusNew.h"

namespace tritile {

const char* GameWinAnimStatusName(GameWinAnimStatusNew status) {
  switch (status) {
    case GameWinAnimStatusNew::origin: return "origin";
    case GameWinAnimStatusNew::stars: return "stars";
    case GameWinAnimStatusNew::slider: return "slider";
    case GameWinAnimStatusNew::starReward: return "starReward";
    case GameWinAnimStatusNew::emptySlider: return "emptySlider";
    case GameWinAnimStatusNew::photoWall: return "photoWall";
    case GameWinAnimStatusNew::showContinue: return "showContinue";
  }
  return "origin";
}

// Both counts are held to 0-3 first. Earned 3 with a best of 1 gives count 2 and flags {false,
// true, true}; count always equals the number of true flags.
GameWinRules::NewStars GameWinRules::StarsToAnimate(int earned, int best) {
  const int s = std::clamp(earned, 0, 3);
  const int b = std::clamp(best, 0, 3);
  NewStars stars;
  if (s <= b) return stars;
  stars.count = s - b;
  stars.isNew = {b == 0, b <= 1 && s >= 2, s == 3};
  return stars;
}

int GameWinRules::SliderTarget(int collected, int added) {
  return std::clamp(collected + std::max(added, 0), 0, kTreasureStars);
}

// Each limit belongs to the band on its right: -83 pays 5, and 67 already pays 4.
int GameWinRules::Multiplier(float pinX) {
  if (pinX < -244) return 2;
  if (pinX < -165) return 3;
  if (pinX < -83) return 4;
  if (pinX < 67) return 5;
  if (pinX < 148) return 4;
  if (pinX < 240) return 3;
  return 2;
}

}  // namespace tritile
