#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/World.h"

namespace tritile {

class GameManager;
class Hand;
class TileClick;

// Plays the main level of the current level scene through real taps, as a
// sensible greedy player would: finish groups in the bar, start pairs of
// pictures the board offers plenty of, keep the bar from filling, and
// prefer tiles that uncover others.
class LevelBot {
 public:
  struct Result {
    std::string outcome;  // "win", "fail", "explode", "stuck" or "error"
    int taps = 0;
    double seconds = 0;  // game seconds from the scene's start
    int tilesLeft = 0;
    std::string error;
  };

  // Steps the world frame by frame (each step also gets `beforeStep`, which
  // moves the fake clock) until the level ends or maxSeconds of game time
  // pass. The level scene must be loaded.
  static Result Play(engine::World& world, float frameSeconds,
                     const std::function<void()>& beforeStep, double maxSeconds = 15 * 60);

  // The tile the bot would tap now, or nullptr when none may be tapped.
  static TileClick* ChooseTile(const GameManager& game, const Hand& hand);
};

}  // namespace tritile
