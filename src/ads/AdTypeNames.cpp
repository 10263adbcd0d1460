/*
 * Gives reward and interstitial types their text names, spelled exactly like the enumerators. The
 * results are string literals, so they stay valid for the whole run and nobody frees them.
 */
#include "ads/InterstitialType.h"
#include "ads/RewardType.h"

namespace tritile {

// The switch has no default case, so a compiler that warns about unhandled enumerators can point
// out a newly added type that has no name yet.
const char* RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::rv_treasure_box: return "rv_treasure_box";
    case RewardType::rv_revive: return "rv_revive";
    case RewardType::rv_treasure_box_for_game_win: return "rv_treasure_box_for_game_win";
    case RewardType::rv_piggybank: return "rv_piggybank";
    case RewardType::rv_luckywheel: return "rv_luckywheel";
    case RewardType::rv_unlock_slot: return "rv_unlock_slot";
    case RewardType::rv_unlock_coin: return "rv_unlock_coin";
    case RewardType::rv_booster_undo: return "rv_booster_undo";
    case RewardType::rv_booster_hint: return "rv_booster_hint";
    case RewardType::rv_booster_shuffle: return "rv_booster_shuffle";
    case RewardType::rv_challenge_treasure_box: return "rv_challenge_treasure_box";
    case RewardType::rv_challenge_free_play: return "rv_challenge_free_play";
    case RewardType::rv_dailyreward_giftbox: return "rv_dailyreward_giftbox";
    case RewardType::rv_gamewin_coin: return "rv_gamewin_coin";
  }
  // Reached only by a value outside the cases, such as a cast integer; callers never get null.
  return "rv_unknown";
}

const char* InterstitialTypeName(InterstitialType type) {
  switch (type) {
    case InterstitialType::interstitial_enter_game_scene: return "interstitial_enter_game_scene";
    case InterstitialType::interstitial_game_lose: return "interstitial_game_lose";
    case InterstitialType::interstitial_enter_challenge_scene:
      return "interstitial_enter_challenge_scene";
  }
  return "interstitial_unknown";
}

}  // namespace tritile
