/*
 * Appends the bonus level and its look to the base fields when ToJson runs.
 */
#include "analytics/ZentuvaReqDataBonusStart.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataBonusStart::AddFields(nlohmann::ordered_json& json) const {
  json["g_level_id"] = g_level_id;
  json["g_background_id"] = g_background_id;
  json["g_theme_id"] = g_theme_id;
}

}  // namespace tritile
