/*
 * Derives every reading afresh from the base and frame count, so rounding never accumulates: 90
 * frames after Set(100) read 101.5.
 */
#include "app/driver/FrameClock.h"

namespace tritile {

void FrameClock::Set(double utcSeconds) {
  base_ = utcSeconds;
  framesSinceSet_ = 0;
  clock_.SetUtcTime(base_);
}

void FrameClock::AdvanceOneFrame() {
  ++framesSinceSet_;
  clock_.SetUtcTime(base_ + static_cast<double>(framesSinceSet_) / 60.0);
}

}  // namespace tritile
