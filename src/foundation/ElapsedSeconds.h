#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tritile {

// Seconds from `since` to `now`, both Unix seconds. A save may hold any
// 64-bit value (an old wrapped time, a file edited by hand), so the
// difference saturates instead of overflowing: the rules that compare it
// with a day or a week then simply see "very long ago" or "in the future".
constexpr std::int64_t ElapsedSeconds(std::int64_t now, std::int64_t since) {
  std::int64_t elapsed = 0;
  if (!__builtin_sub_overflow(now, since, &elapsed)) return elapsed;
  return since < 0 ? std::numeric_limits<std::int64_t>::max()
                   : std::numeric_limits<std::int64_t>::min();
}

// The nearest 32-bit value, for figures that are sent or shown as 32-bit.
constexpr std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tritile
