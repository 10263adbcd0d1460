#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class DebugLog;
}

namespace tritile {

// What is game-wide: the version, the last level, the cities and the level
// numbering across them, and the trace log. Each feature keeps its own tuning
// beside it, and its cross-scene flags in its own object of the world.
class GlobalVariables {
 public:
  static constexpr std::string_view buildVersion = "8.3.3";
  static constexpr std::int32_t maxLevel = 1599;

  // Levels per city, indexed by city id; index 0 is "no city".
  static constexpr std::array<std::int32_t, 14> cityMaxLevel = {0,  10, 20, 30, 40, 50, 60,
                                                                70, 80, 90, 90, 90, 90, 90};
  static constexpr std::int32_t maxCityID = 13;

  static_assert(maxCityID < static_cast<std::int32_t>(cityMaxLevel.size()));

  // Trace lines go to `debugLog`; without one they are dropped.
  explicit GlobalVariables(engine::DebugLog* debugLog = nullptr) : log(debugLog) {}

  // City 1 for every level outside the cities: up to 10 (also 0 and below)
  // and above the last city.
  static std::int32_t GetCityIDFromGlobalLevelID(std::int32_t globalLevelID);
  // Outside the cities the local number is the global one.
  static std::int32_t GetLocalLevelIDFromGlobalLevelID(std::int32_t globalLevelID);
  // Adds the levels of the cities before cityId; ids of 0 or less add
  // nothing and ids past the last city add all of them.
  static std::int32_t LocalLevelIDToGlobleLevelID(std::int32_t cityId, std::int32_t localLevelId);

  // Every analytics and advertising trace line of the game goes through here.
  void PrintZentuvaLog(std::string_view line) const;

 private:
  engine::DebugLog* log;
};

}  // namespace tritile
