#pragma once

#include <cstdint>

namespace tritile {

struct DressUpTuning {
  static constexpr std::int32_t pawCoinPerItem = 3;
  // The page shown once every page is done.
  static constexpr std::int32_t dressUpAllDoneSceneID = 3;
};

}  // namespace tritile
