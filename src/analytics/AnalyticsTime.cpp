/*
 * Derives the player's age in the game from the saved first-open time and the clock.
 */
#include "analytics/AnalyticsTime.h"

#include "engine/services/Clock.h"
#include "foundation/ElapsedSeconds.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

std::int64_t SecondsSinceFirstOpen(const SaveStore& save, const engine::Clock& clock) {
  return ElapsedSeconds(clock.UtcSeconds(), save.GetInt(keys::userFirstOpenTimestamp));
}

std::int64_t RetentionDay(const SaveStore& save, const engine::Clock& clock) {
  // The division drops the remainder: 86399 seconds is day 0, 172799 is day 1.
  return SecondsSinceFirstOpen(save, clock) / 86400;
}

}  // namespace tritile
