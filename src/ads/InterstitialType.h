#pragma once

namespace tritile {

// The occasion an interstitial is asked for. It is only written to the
// trace; every occasion follows the same rules.
enum class InterstitialType : int {
  interstitial_enter_game_scene = 0,
  interstitial_game_lose = 1,
  interstitial_enter_challenge_scene = 2,
};

const char* InterstitialTypeName(InterstitialType type);

}  // namespace tritile
