#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/services/RandomSource.h"

namespace engine {

// Fisher-Yates through the game's random source: element i swaps with one
// drawn from i to the end, front to back, one draw per element, so a seeded
// run shuffles the same way every time.
template <class T>
void ShuffleList(std::vector<T>& list, RandomSource& random) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) {
    const int j = random.Range(i, n);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

}  // namespace engine
