/*
 * Appends the bonus result fields after the base ones; ordered_json keeps the order of these
 * lines.
 */
#include "analytics/ZentuvaReqDataBonusEnd.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataBonusEnd::AddFields(nlohmann::ordered_json& json) const {
  json["g_level_id"] = g_level_id;
  json["g_bonus_result"] = g_bonus_result;
  json["g_bonus_best"] = g_bonus_best;
  json["g_bonus_coin"] = g_bonus_coin;
}

}  // namespace tritile
