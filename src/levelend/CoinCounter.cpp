/*
 * Moves a shown number up to a target over time. Reset or RunTo sets the goal, and Step advances
 * it and reports the arrival once per run.
 */
#include "levelend/CoinCounter.h"

#include <algorithm>
#include <cmath>

namespace tritile {

void CoinCounter::Reset(int value) {
  current_ = static_cast<float>(value);
  target_ = value;
  speed_ = kDefaultSpeed;
  running_ = false;
}

void CoinCounter::RunTo(int target) {
  target_ = target;
  running_ = true;
  const float gap = static_cast<float>(target) - current_;
  speed_ = gap > 0 ? gap : kDefaultSpeed;
}

bool CoinCounter::Step(float dt) {
  const auto target = static_cast<float>(target_);
  // A negative dt counts as zero, so the number never runs backwards.
  if (current_ < target) current_ = std::min(target, current_ + std::max(dt, 0.0f) * speed_);
  if (current_ < target || !running_) return false;
  running_ = false;
  return true;
}

int CoinCounter::Shown() const { return static_cast<int>(std::floor(current_)); }

}  // namespace tritile
