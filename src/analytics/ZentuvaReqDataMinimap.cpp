/*
 * Adds the level id to the base fields of the record.
 */
#include "analytics/ZentuvaReqDataMinimap.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataMinimap::AddFields(nlohmann::ordered_json& json) const {
  json["g_level_id"] = g_level_id;
}

}  // namespace tritile
