#pragma once

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace tritile {

// The analytics records the level scene sends: the level start (followed by
// the user properties) and the level end of a loss.
void SendLevelStart(engine::World& world, int level, int backgroundId, int themeId,
                    const std::string& way);
void SendLevelEnd(engine::World& world, int level, const std::string& result, std::int64_t levelSeconds,
                  int completePercent);

}  // namespace tritile
