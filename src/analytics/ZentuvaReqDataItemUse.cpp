/*
 * Appends the item's type and the level id after the base fields.
 */
#include "analytics/ZentuvaReqDataItemUse.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataItemUse::AddFields(nlohmann::ordered_json& json) const {
  json["g_item_type"] = g_item_type;
  json["g_level_id"] = g_level_id;
}

}  // namespace tritile
