/*
 * Carries one gain of items from the caller to ToJson; the count starts at 0 and both texts start
 * empty until they are set.
 */
#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when boosters are gained ("g_item_get").
class ZentuvaReqDataItemGet final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::string g_item_type;
  std::string g_get_source;
  std::int32_t g_get_count = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
