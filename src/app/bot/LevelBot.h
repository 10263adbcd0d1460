#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/World.h"

namespace tritile {

class GameManager;
class Hand;
class SpecialButtons;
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
    // Booster presses that went through (with boosters on).
    int undoUses = 0;
    int hintUses = 0;
    int shuffleUses = 0;
    // Revives bought with coins (with revives on).
    int revives = 0;
  };

  // What the bot does with the booster buttons this frame.
  enum class BoosterMove { none, wait, undo, hint, shuffle };

  // Steps the world frame by frame (each step also gets `beforeStep`, which
  // moves the fake clock) until the level ends or maxSeconds of game time
  // pass. The level scene must be loaded.
  // With `useBoosters` the bot also presses the booster buttons: hint when
  // a pair waits in a bar that is filling up, shuffle when nothing useful
  // lies free, undo when the next tap would fill the bar.
  // With `acceptRevives` a lost level is revived with coins while they
  // last. A won level is played on through its win panel (the 20-star chest
  // claimed, the rating popup put away) until continue leads home;
  // `onDecided` runs once, in the frame the outcome is known.
  static Result Play(engine::World& world, float frameSeconds,
                     const std::function<void()>& beforeStep, double maxSeconds = 15 * 60,
                     bool useBoosters = false, bool acceptRevives = false,
                     const std::function<void()>& onDecided = {});
  // Presses through an open win panel until the home scene has loaded;
  // false when it did not within `maxSeconds`.
  static bool PlayWinPanel(engine::World& world, float frameSeconds, const std::function<void()>& beforeStep,
                           double maxSeconds = 60);

  // The tile the bot would tap now, or nullptr when none may be tapped.
  static TileClick* ChooseTile(const GameManager& game, const Hand& hand);
  // `tapsSinceShuffle` / `tapsSinceUndo` keep the bot from repeating a
  // booster before it has played on.
  static BoosterMove ChooseBooster(const GameManager& game, const Hand& hand,
                                   const SpecialButtons& boosters, double now, int tapsSinceShuffle,
                                   int tapsSinceUndo);
};

}  // namespace tritile
