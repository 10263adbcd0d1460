/*
 * Appends the coin type, what the coins went on and how many to the record.
 */
#include "analytics/ZentuvaReqDataCoinUse.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataCoinUse::AddFields(nlohmann::ordered_json& json) const {
  json["g_coin_type"] = g_coin_type;
  json["g_use_type"] = g_use_type;
  json["g_use_count"] = g_use_count;
}

}  // namespace tritile
