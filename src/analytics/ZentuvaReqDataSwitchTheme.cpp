/*
 * Appends the theme id and the kind of switch after the base fields.
 */
#include "analytics/ZentuvaReqDataSwitchTheme.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataSwitchTheme::AddFields(nlohmann::ordered_json& json) const {
  json["g_theme_id"] = g_theme_id;
  json["g_switch_type"] = g_switch_type;
}

}  // namespace tritile
