/*
 * Appends the level id and the photo wall's source to the base fields.
 */
#include "analytics/ZentuvaReqDataPhotoWall.h"

#include <nlohmann/json.hpp>

namespace tritile {

void ZentuvaReqDataPhotoWall::AddFields(nlohmann::ordered_json& json) const {
  json["g_level_id"] = g_level_id;
  json["g_photowall_source"] = g_photowall_source;
}

}  // namespace tritile
