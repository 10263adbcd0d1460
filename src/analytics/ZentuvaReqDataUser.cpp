/*
 * Takes a snapshot of the player's properties and turns it into JSON text. Read fills the record
 * in one pass from the save, the clock and the caller's level values; ToJson writes what was
 * stored without reading the save again.
 */
#include "analytics/ZentuvaReqDataUser.h"

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsTime.h"
#include "analytics/CompactJson.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"

namespace tritile {

ZentuvaReqDataUser ZentuvaReqDataUser::Read(const SaveStore& save, const engine::Clock& clock,
                                            std::int32_t levelId, std::int32_t maxLevelAtStart) {
  ZentuvaReqDataUser user;
  user.g_retention_day = RetentionDay(save, clock);
  user.g_register_version = save.GetString(keys::userRegisterVersion);
  user.g_user_current_item_undo = save.GetInt(keys::UndoCount);
  user.g_user_current_item_hint = save.GetInt(keys::HintCount);
  user.g_user_current_item_shuffle = save.GetInt(keys::ShuffleCount);
  user.g_user_current_coin = save.GetInt(keys::Coins);
  user.g_level_id = levelId;
  // Passed in rather than read here, so a change of HighestLevel since the level started does not
  // alter the value.
  user.g_user_max_level = maxLevelAtStart;
  user.g_daynight_mode = save.GetString(keys::DayNightMode);
  return user;
}

std::string ZentuvaReqDataUser::ToJson() const {
  // ordered_json keeps insertion order; a plain json object would sort the members by name.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["g_retention_day"] = g_retention_day;
  json["g_register_version"] = g_register_version;
  json["g_user_current_item_undo"] = g_user_current_item_undo;
  json["g_user_current_item_hint"] = g_user_current_item_hint;
  json["g_user_current_item_shuffle"] = g_user_current_item_shuffle;
  json["g_user_current_coin"] = g_user_current_coin;
  json["g_level_id"] = g_level_id;
  json["g_user_max_level"] = g_user_max_level;
  json["g_daynight_mode"] = g_daynight_mode;
  return CompactJson(json);
}

}  // namespace tritile
