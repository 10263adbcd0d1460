#pragma once

#include <cstdint>

namespace tritile {

// What finishing a milestone gives. The values are saved nowhere, but the
// milestone cards and popups switch on them, so they stay fixed.
enum class MilestoneType : std::int32_t {
  theme = 0,
  bg = 1,
  gold = 2,
};

}  // namespace tritile
