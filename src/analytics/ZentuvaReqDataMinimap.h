#pragma once

#include <cstdint>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when the level map opens ("g_click_minimap").
class ZentuvaReqDataMinimap final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_level_id = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
