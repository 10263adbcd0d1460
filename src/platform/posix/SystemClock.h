#pragma once

#include "engine/services/Clock.h"

namespace tritile::platform {

// The machine's clock and time zone (TZ or the system's zone, daylight
// saving included) as the C library reports them.
class SystemClock final : public engine::Clock {
 public:
  double UtcTime() const override;
  int LocalOffsetMinutes() const override;
};

}  // namespace tritile::platform
