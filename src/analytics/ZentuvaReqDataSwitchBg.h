#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when an album background switch changes ("g_switch_bg").
class ZentuvaReqDataSwitchBg final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_bg_id = 0;
  std::string g_switch_type;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
