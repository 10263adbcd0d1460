#pragma once

namespace tritile {

// Where one flying coin is headed.
enum class CoinState {
  origin = 0,         // idle: arrived, or not launched
  flying = 1,         // from a crushed coin tile to the piggy bank
  collecting = 2,     // from the broken bank to the coin counter
  challenge_fly = 3,  // the challenge mode's own flight
};

}  // namespace tritile
