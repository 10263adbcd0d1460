#pragma once

#include <cstdint>
#include <string>

#include "analytics/ZentuvaReqDataBasic.h"

namespace tritile {

// Sent when a challenge level ends ("g_challenge_end").
class ZentuvaReqDataChallengeEnd final : public ZentuvaReqDataBasic {
 public:
  using ZentuvaReqDataBasic::ZentuvaReqDataBasic;

  std::int32_t g_challenge_id = 0;
  std::string g_challenge_result;
  std::int32_t g_level_id = 0;

 protected:
  void AddFields(nlohmann::ordered_json& json) const override;
};

}  // namespace tritile
