/*
 * Appends the background id and the switch type to the base fields.
 */
#include "analytics/ZentuvaReqDataSwitchBg.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataSwitchBg::AddFields(nlohmann::ordered_json& json) const {
  json["g_bg_id"] = g_bg_id;
  json["g_switch_type"] = g_switch_type;
}

}  // namespace tritile
