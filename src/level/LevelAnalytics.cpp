/*
 * Fills the level start and level end records and passes them to the analytics SDK. Without an SDK
 * instance both functions return at once, so callers need no check of their own.
 */
#include "level/LevelAnalytics.h"

#include "analytics/ZentuvaReqDataLevelEnd.h"
#include "analytics/ZentuvaReqDataLevelStart.h"
#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

void SendLevelStart(engine::World& world, int level, int backgroundId, int themeId,
                    const std::string& way) {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world);
  if (!sdk) return;
  auto record = sdk->NewRecord<ZentuvaReqDataLevelStart>();
  record.g_level_id = level;
  record.g_background_id = backgroundId;
  record.g_theme_id = themeId;
  record.g_level_way = way;
  sdk->SendEvent("g_level_start", record);
  const SaveStore* save = world.Get<SaveStore>();
  // The user properties follow the start event and carry the highest level reached, or 0 when
  // there is no save store.
  sdk->SendUserProperties(level, save ? save->GetInt(keys::HighestLevel) : 0);
}

// The caller supplies the result text, the seconds and the percent; they are sent as given.
void SendLevelEnd(engine::World& world, int level, const std::string& result, std::int64_t levelSeconds,
                  int completePercent) {
  ZentuvaSDK* sdk = ZentuvaSDK::Instance(world);
  if (!sdk) return;
  auto record = sdk->NewRecord<ZentuvaReqDataLevelEnd>();
  record.g_level_id = level;
  record.g_level_result = result;
  record.g_level_time = levelSeconds;
  record.g_level_complete_percent = completePercent;
  sdk->SendEvent("g_level_end", record);
}

}  // namespace tritile
