#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when a booster is bought with coins ("g_coin_use").
class ZentuvaReqDataCoinUse final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::string g_coin_type;
  std::string g_use_type;
  std::int32_t g_use_count = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
