/*
 * Converts between game-wide level numbers and a city with a local number by summing the per-city
 * table, and passes trace lines to an optional log.
 */
#include "foundation/GlobalVariables.h"

#include <algorithm>

#include "engine/services/DebugLog.h"

namespace tritile {

std::int32_t GlobalVariables::GetCityIDFromGlobalLevelID(std::int32_t globalLevelID) {
  std::int32_t sum = 0;
  // The first city whose running total reaches the level owns it: level 11 passes city 1 (10) and
  // stops at city 2 (30). The totals end at 810, so higher levels fall through to city 1.
  for (std::int32_t city = 1; city <= maxCityID; ++city) {
    sum += cityMaxLevel[static_cast<std::size_t>(city)];
    if (sum >= globalLevelID) return city;
  }
  return 1;
}

std::int32_t GlobalVariables::GetLocalLevelIDFromGlobalLevelID(std::int32_t globalLevelID) {
  const std::int32_t city = GetCityIDFromGlobalLevelID(globalLevelID);
  std::int32_t before = 0;
  for (std::int32_t earlier = 1; earlier < city; ++earlier) {
    before += cityMaxLevel[static_cast<std::size_t>(earlier)];
  }
  // Level 11 is in city 2 with 10 levels before it, so its local number is 1.
  return globalLevelID - before;
}

std::int32_t GlobalVariables::LocalLevelIDToGlobleLevelID(std::int32_t cityId,
                                                          std::int32_t localLevelId) {
  // Ids up to 14 sum the whole table; larger ones must not read past it.
  const std::int32_t end = std::min(cityId, static_cast<std::int32_t>(cityMaxLevel.size()));
  std::int32_t before = 0;
  // Index 0 adds nothing, and a negative id skips the loop. City 2 with local level 1 gives back
  // 11.
  for (std::int32_t city = 0; city < end; ++city) {
    before += cityMaxLevel[static_cast<std::size_t>(city)];
  }
  return localLevelId + before;
}

void GlobalVariables::PrintZentuvaLog(std::string_view line) const {
  if (log) log->WriteLine(line);
}

}  // namespace tritile
