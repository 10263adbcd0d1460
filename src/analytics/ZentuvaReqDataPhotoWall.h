#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when the photo wall opens ("g_click_photowall").
class ZentuvaReqDataPhotoWall final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_level_id = 0;
  std::string g_photowall_source;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
