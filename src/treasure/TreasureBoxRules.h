#pragma once

#include <cstdint>
#include <string>

#include "foundation/BoosterType.h"

namespace tritile {

// What the treasure box decides without its scene: how long until it opens
// again, how that reads on the box, and which booster a saved text means.
class TreasureBoxRules {
 public:
  // The box opens again this many seconds of real time after it paid.
  static constexpr float totalCooldownTime = 300.0f;
  // The prepared coins are drawn from 5 to 14, the booster kind from 1 to 3.
  static constexpr int kFewestCoins = 5;
  static constexpr int kMostCoins = 14;

  // Seconds left from the whole Unix seconds `now` and the payment time
  // saved as `paidAt`: 300 less the time since, never below 0 and never
  // above 300. A payment time after now (a clock put back, a save written
  // by hand) counts as paid now, so the box is never shut for longer than
  // one countdown.
  static float SecondsLeft(std::int64_t now, std::int64_t paidAt);
  // Whether `paidAt` lies after `now`, so that the saved time should be
  // taken back to now.
  static bool PaidInTheFuture(std::int64_t now, std::int64_t paidAt) { return paidAt > now; }

  // "mm:ss" of the whole minutes and seconds in `seconds` (299.4 reads
  // "04:59"); below 0 reads "00:00".
  static std::string DisplayTime(float seconds);

  // The saved booster text of a prepared reward: "hint" and "shuffle" are
  // theirs, anything else is undo. A draw of 1, 2 or 3 gives "undo",
  // "hint" or "shuffle".
  static BoosterType BoosterFromText(const std::string& text);
  static std::string BoosterTextOfDraw(int draw);
};

}  // namespace tritile
