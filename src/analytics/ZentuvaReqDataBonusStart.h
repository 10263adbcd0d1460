#pragma once

#include <cstdint>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when a bonus level starts ("g_bonus_start").
class ZentuvaReqDataBonusStart final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_level_id = 0;
  std::int32_t g_background_id = 0;
  std::int32_t g_theme_id = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
