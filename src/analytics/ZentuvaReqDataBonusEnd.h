/*
 * Holds the values a caller fills in after construction; those left alone are written as 0 or as
 * empty text, not left out.
 */
#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when a bonus level ends ("g_bonus_end").
class ZentuvaReqDataBonusEnd final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_level_id = 0;
  std::string g_bonus_result;
  std::int32_t g_bonus_best = 0;
  std::int32_t g_bonus_coin = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
