/*
 * Appends the challenge's ids and coin count to the base fields; the assignment order is the
 * member order in the text.
 */
#include "analytics/ZentuvaReqDataChallengeStart.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataChallengeStart::AddFields(nlohmann::ordered_json& json) const {
  json["g_challenge_id"] = g_challenge_id;
  json["g_coin_count"] = g_coin_count;
  json["g_level_id"] = g_level_id;
  json["g_background_id"] = g_background_id;
  json["g_theme_id"] = g_theme_id;
}

}  // namespace tritile
