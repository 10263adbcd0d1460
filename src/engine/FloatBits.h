#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

// The bits of a float, to tell "unchanged" from "equal" (-0 and 0, NaN).
// Not std::bit_cast: the browser build's standard library lacks it.
inline std::uint32_t FloatBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace engine
