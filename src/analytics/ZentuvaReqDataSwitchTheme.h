#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when an album theme switch changes ("g_switch_theme").
class ZentuvaReqDataSwitchTheme final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_theme_id = 0;
  std::string g_switch_type;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
