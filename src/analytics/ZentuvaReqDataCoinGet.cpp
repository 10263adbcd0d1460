/*
 * Appends the coin type, where the coins came from and how many to the record.
 */
#include "analytics/ZentuvaReqDataCoinGet.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataCoinGet::AddFields(nlohmann::ordered_json& json) const {
  json["g_coin_type"] = g_coin_type;
  json["g_get_source"] = g_get_source;
  json["g_get_count"] = g_get_count;
}

}  // namespace tritile
