#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "home/HomeState.h"

namespace tritile {

// Goes through a visit of the home scene the way a player does after a won
// level: it presses the buttons of the after-win popups (those tagged
// "HomeFlowButton") while any shows, waits out an ad on screen, and ends
// once the sequence is over and nothing more asks for a press; then the
// start button leads to the next level.
class HomeVisitBot {
 public:
  static constexpr const char* kFlowButtonTag = "HomeFlowButton";
  static constexpr const char* kControllerPath = "Canvas/HomeController";
  static constexpr const char* kScreenMaskPath = "Canvas/HomeSceneAnimScreenMask";
  static constexpr const char* kStartButtonPath = "Canvas/StartButton";
  // A sequence whose mask has covered the page this long is stuck.
  static constexpr double kStuckSeconds = 60;
  // A visit that neither ends nor sticks (a popup that keeps asking for
  // presses without closing) is given up after this long.
  static constexpr double kLongestVisitSeconds = 5 * 60;

  struct Result {
    std::string outcome;  // "done", "stuck" or "error"
    // The sequence's state when the visit ended ("origin" without one).
    std::string state;
    double seconds = 0;  // game seconds the visit took
    int presses = 0;     // flow buttons pressed
    std::string error;
  };

  // Steps the world (each step also gets `beforeStep`, which moves the
  // fake clock) until the visit is over, stuck or given up. The home scene
  // must have started.
  static Result Play(engine::World& world, float frameSeconds, const std::function<void()>& beforeStep,
                     double stuckSeconds = kStuckSeconds, double maxSeconds = kLongestVisitSeconds);
  // Taps the start button (again each second, should a tap go nowhere)
  // until the level scene has loaded; false when it did not within
  // `maxSeconds`.
  static bool StartNextLevel(engine::World& world, float frameSeconds, const std::function<void()>& beforeStep,
                             double maxSeconds = 10);

  // Whether the popup sequence is at rest: its state `origin` (or the
  // jigsaw step's, which stays on once its popup has gone) and the screen
  // mask down. A scene without the sequence's component or mask has none.
  static bool SequenceOver(const engine::World& world);
  static bool SequenceRunning(const engine::World& world);
  static bool MaskUp(const engine::World& world);
  // The flow buttons a finger could press now: shown, interactable, and
  // the first thing a press at their centre reaches.
  static std::vector<engine::GameObject*> PressableFlowButtons(const engine::World& world);
};

}  // namespace tritile
