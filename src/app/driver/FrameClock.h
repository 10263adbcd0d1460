#pragma once

#include <cstdint>

#include "platform/headless/FakeClock.h"

namespace tritile {

// The fake UTC clock of a driven world. It moves in whole frames from the
// last time it was set, so 120 frames are exactly 2 seconds however large
// the clock's reading.
class FrameClock {
 public:
  explicit FrameClock(platform::FakeClock& clock) : clock_(clock), base_(clock.UtcTime()) {}

  void Set(double utcSeconds);
  void AdvanceOneFrame();

 private:
  platform::FakeClock& clock_;
  double base_;
  std::int64_t framesSinceSet_ = 0;
};

}  // namespace tritile
