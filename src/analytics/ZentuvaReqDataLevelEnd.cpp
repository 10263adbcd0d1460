/*
 * Writes a level's outcome into its event record and works out two of the values, which the caller
 * stores in the fields itself.
 */
#include "analytics/ZentuvaReqDataLevelEnd.h"

#include <nlohmann/json.hpp>

#include "engine/services/Clock.h"
#include "foundation/ElapsedSeconds.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

std::int64_t ZentuvaReqDataLevelEnd::LevelTime(const SaveStore& save, const engine::Clock& clock) {
  return ElapsedSeconds(clock.UtcSeconds(), save.GetInt(keys::levelStartTime));
}

std::int32_t ZentuvaReqDataLevelEnd::CompletePercent(std::int32_t levelTiles,
                                                     std::int32_t tilesLeft) {
  if (levelTiles <= 0) return 0;
  // Widened to 64 bits so that the product cannot overflow. With 90 tiles and 31 left, 59 * 100 /
  // 90 gives 65.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(levelTiles) - tilesLeft) * 100 /
                                   levelTiles);
}

void ZentuvaReqDataLevelEnd::AddFields(nlohmann::ordered_json& json) const {
  json["g_level_id"] = g_level_id;
  json["g_level_result"] = g_level_result;
  json["g_level_time"] = g_level_time;
  json["g_level_stars"] = g_level_stars;
  json["g_level_complete_percent"] = g_level_complete_percent;
}

}  // namespace tritile
