/*
 * Appends the level, the way it was started and its look to the base fields of the record.
 */
#include "analytics/ZentuvaReqDataLevelStart.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataLevelStart::AddFields(nlohmann::ordered_json& json) const {
  json["g_level_id"] = g_level_id;
  json["g_level_way"] = g_level_way;
  json["g_background_id"] = g_background_id;
  json["g_theme_id"] = g_theme_id;
}

}  // namespace tritile
