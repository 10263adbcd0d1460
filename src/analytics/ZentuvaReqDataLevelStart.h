#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when a main level starts or is revived ("g_level_start").
class ZentuvaReqDataLevelStart final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_level_id = 0;
  std::string g_level_way;
  std::int32_t g_background_id = 0;
  std::int32_t g_theme_id = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
