#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Clock;
}

namespace tritile {

class SaveStore;

// The player's properties, set on the bridge right after a main level
// starts. Unlike the event records it has no base fields: its version is
// the one of the first start, and the level fields are the caller's.
class ZentuvaReqDataUser {
 public:
  // Reads everything the save knows; `g_level_id` and `g_user_max_level`
  // are the level being started and "HighestLevel" as read at its start.
  static ZentuvaReqDataUser Read(const SaveStore& save, const engine::Clock& clock,
                                 std::int32_t levelId, std::int32_t maxLevelAtStart);

  // Compact JSON, members in declaration order.
  std::string ToJson() const;

  std::int64_t g_retention_day = 0;
  // "userRegisterVersion".
  std::string g_register_version;
  std::int32_t g_user_current_item_undo = 0;
  std::int32_t g_user_current_item_hint = 0;
  std::int32_t g_user_current_item_shuffle = 0;
  std::int32_t g_user_current_coin = 0;
  std::int32_t g_level_id = 0;
  std::int32_t g_user_max_level = 0;
  // "Day" or "Night".
  std::string g_daynight_mode;
};

}  // namespace tritile
