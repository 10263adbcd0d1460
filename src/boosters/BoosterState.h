#pragma once

namespace tritile {

// How a booster button looks and whether it acts.
enum class BoosterState {
  locked = 0,     // its tutorial has not been shown yet
  unlimited = 1,  // its tutorial level, first visit: uses are free
  ready = 2,      // paid from stock
  useCoin = 3,    // out of stock: paid with coins
};

const char* BoosterStateName(BoosterState state);

}  // namespace tritile
