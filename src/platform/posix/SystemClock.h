#pragma once

#include "engine/services/Clock.h"

namespace engine {

// The machine's clock and time zone (TZ or the system's zone, daylight
// saving included) as the C library reports them.
class SystemClock final : public Clock {
 public:
  double UtcTime() const override;
  int LocalOffsetMinutes() const override;
};

}  // namespace engine
