#pragma once

namespace tritile {

// What the rewarded video shown last pays for. The numbers are stable: they
// appear in trace lines and the driver's answers.
enum class RewardType : int {
  rv_treasure_box = 0,
  rv_revive = 1,
  rv_treasure_box_for_game_win = 2,
  rv_piggybank = 3,
  rv_luckywheel = 4,
  rv_unlock_slot = 5,
  rv_unlock_coin = 6,
  rv_booster_undo = 7,
  rv_booster_hint = 8,
  rv_booster_shuffle = 9,
  rv_challenge_treasure_box = 10,
  rv_challenge_free_play = 11,
  rv_dailyreward_giftbox = 12,
  rv_gamewin_coin = 13,
};

// The member's own name ("rv_revive"); "rv_unknown" for a number outside
// the list.
const char* RewardTypeName(RewardType type);

}  // namespace tritile
