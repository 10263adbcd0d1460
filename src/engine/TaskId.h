#pragma once

#include <cstdint>

namespace engine {

// Identifies a delayed task so that it can be cancelled; 0 is no task.
using TaskId = std::uint64_t;

}  // namespace engine
