#include "analytics/AnalyticsTime.h"

#include "engine/services/Clock.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

std::int64_t SecondsSinceFirstOpen(const SaveStore& save, const engine::Clock& clock) {
  return clock.UtcSeconds() - save.GetInt(keys::userFirstOpenTimestamp);
}

std::int32_t RetentionDay(const SaveStore& save, const engine::Clock& clock) {
  return static_cast<std::int32_t>(SecondsSinceFirstOpen(save, clock) / 86400);
}

}  // namespace tritile
