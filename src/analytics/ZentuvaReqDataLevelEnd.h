#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when a main level is won or lost ("g_level_end").
class ZentuvaReqDataLevelEnd final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  // Seconds of play: now minus "levelStartTime".
  static std::int64_t LevelTime(const SaveStore& save, const engine::Clock& clock);
  // The share of the level's tiles cleared, in whole percent (rounded
  // down); a level without tiles counts as 0.
  static std::int32_t CompletePercent(std::int32_t levelTiles, std::int32_t tilesLeft);

  std::int32_t g_level_id = 0;
  std::string g_level_result;
  std::int64_t g_level_time = 0;
  std::int32_t g_level_stars = 0;
  std::int32_t g_level_complete_percent = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
