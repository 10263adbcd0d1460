/*
 * Builds the part of the JSON that event records share. The constructor takes the player's state
 * once; ToJson writes it, then lets AddFields append the derived record's members.
 */
#include "analytics/ZentuvaReqDataBasic.h"

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsTime.h"
#include "analytics/CompactJson.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

ZentuvaReqDataBasic::ZentuvaReqDataBasic(const SaveStore& save, const engine::Clock& clock)
    : g_max_level(save.GetInt(keys::HighestLevel)),
      g_retention_day(RetentionDay(save, clock)),
      g_register_version(GlobalVariables::buildVersion) {}

std::string ZentuvaReqDataBasic::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["g_max_level"] = g_max_level;
  json["g_retention_day"] = g_retention_day;
  json["g_register_version"] = g_register_version;
  AddFields(json);
  return CompactJson(json);
}

// Empty by default, so a record without extra fields sends just the three base ones.
void ZentuvaReqDataBasic::AddFields(nlohmann::ordered_json& json) const {
  (void)json;
}

}  // namespace tritile
