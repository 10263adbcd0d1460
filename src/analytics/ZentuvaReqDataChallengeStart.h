/*
 * Carries a starting challenge's values from the caller to ToJson; the inherited constructor fills
 * the base fields, while these stay 0 until the caller sets them.
 */
#pragma once

#include <cstdint>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when a challenge level starts ("g_challenge_start").
class ZentuvaReqDataChallengeStart final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_challenge_id = 0;
  std::int32_t g_coin_count = 0;
  std::int32_t g_level_id = 0;
  std::int32_t g_background_id = 0;
  std::int32_t g_theme_id = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
