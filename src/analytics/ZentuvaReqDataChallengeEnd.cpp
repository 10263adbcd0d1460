/*
 * Appends the challenge's id, result and level, in that order, to the base fields.
 */
#include "analytics/ZentuvaReqDataChallengeEnd.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataChallengeEnd::AddFields(nlohmann::ordered_json& json) const {
  json["g_challenge_id"] = g_challenge_id;
  json["g_challenge_result"] = g_challenge_result;
  json["g_level_id"] = g_level_id;
}

}  // namespace tritile
