/*
 * Stateless arithmetic and text mapping for the treasure box: the countdown, its display and the
 * booster names kept in the save.
 */
#include "treasure/TreasureBoxRules.h"

#include <cmath>
#include <fmt/format.h>

#include "foundation/ElapsedSeconds.h"

namespace tritile {

float TreasureBoxRules::SecondsLeft(std::int64_t now, std::int64_t paidAt) {
  const std::int64_t since = ElapsedSeconds(now, paidAt);
  if (since <= 0) return totalCooldownTime;
  // Compared as whole seconds before any float conversion: 299 since payment leaves 1, 300 leaves
  // 0.
  if (since >= static_cast<std::int64_t>(totalCooldownTime)) return 0.0f;
  return totalCooldownTime - static_cast<float>(since);
}

std::string TreasureBoxRules::DisplayTime(float seconds) {
  // Keeps NaN and infinity out of the integer casts below.
  const double t = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
  const auto minutes = static_cast<long long>(std::floor(t / 60.0));
  const auto rest = static_cast<int>(std::floor(std::fmod(t, 60.0)));
  return fmt::format("{:02}:{:02}", minutes, rest);
}

BoosterType TreasureBoxRules::BoosterFromText(const std::string& text) {
  if (text == "hint") return BoosterType::hint;
  if (text == "shuffle") return BoosterType::shuffle;
  return BoosterType::undo;
}

std::string TreasureBoxRules::BoosterTextOfDraw(int draw) {
  switch (draw) {
    // A draw of 1 takes the default, as does any draw outside 2 and 3.
    case 2: return "hint";
    case 3: return "shuffle";
    default: return "undo";
  }
}

}  // namespace tritile
