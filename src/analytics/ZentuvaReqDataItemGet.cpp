/*
 * Appends the item type, its source and the count gained after the base fields.
 */
#include "analytics/ZentuvaReqDataItemGet.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataItemGet::AddFields(nlohmann::ordered_json& json) const {
  json["g_item_type"] = g_item_type;
  json["g_get_source"] = g_get_source;
  json["g_get_count"] = g_get_count;
}

}  // namespace tritile
