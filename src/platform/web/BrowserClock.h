#pragma once

#include "engine/services/Clock.h"

namespace tritile::platform {

// The browser's clock: the time and the time zone the page sees.
class BrowserClock final : public engine::Clock {
 public:
  double UtcTime() const override;
  int LocalOffsetMinutes() const override;
};

}  // namespace tritile::platform
