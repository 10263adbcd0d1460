#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class Clock;
}

namespace tritile {

class SaveStore;

// The fields every event record starts with. They describe the player at
// the moment the record is made, so the constructor fills them and there
// is no way to make a record without them. A derived record adds its own
// fields after these three in AddFields.
class ZentuvaReqDataBasic {
 public:
  ZentuvaReqDataBasic(const SaveStore& save, const engine::Clock& clock);
  virtual ~ZentuvaReqDataBasic() = default;
  ZentuvaReqDataBasic(const ZentuvaReqDataBasic&) = default;
  ZentuvaReqDataBasic& operator=(const ZentuvaReqDataBasic&) = default;

  // The compact JSON text sent with the event: base fields first, then the
  // record's own, in declaration order.
  std::string ToJson() const;

  // "HighestLevel" when the record was made.
  std::int32_t g_max_level = 0;
  std::int64_t g_retention_day = 0;
  // The running build, not the one of the first start.
  std::string g_register_version;

 protected:
  virtual void AddFields(nlohmann::ordered_json& json) const;
};

}  // namespace tritile
