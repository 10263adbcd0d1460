/*
 * Serializes a JSON record on one line, leaving valid non-ASCII characters unescaped.
 */
#include "analytics/CompactJson.h"

namespace tritile {

std::string CompactJson(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tritile
