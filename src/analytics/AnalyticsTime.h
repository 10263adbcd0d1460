#pragma once

#include <cstdint>

namespace engine {
class Clock;
}

namespace tritile {

class SaveStore;

// How long the player has had the game: the age that retention days, the
// first-two-days online count and the day-1/day-7 events are measured by.
// It is measured in whole UTC seconds against "userFirstOpenTimestamp", so a
// change of time zone or a local midnight never moves it; it saturates
// rather than overflows whatever the save holds.
std::int64_t SecondsSinceFirstOpen(const SaveStore& save, const engine::Clock& clock);

// Whole days since the first start (integer division; day 0 is the first
// 24 hours).
std::int64_t RetentionDay(const SaveStore& save, const engine::Clock& clock);

}  // namespace tritile
