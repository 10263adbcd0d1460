#pragma once

#include <optional>

#include "presentation/localization/TutorialsType.h"

namespace tritile {

// One tutorial to show: which, how long after it was asked for, and the
// step "ShowedTutorial" takes at once (when it is scheduled, not when it
// shows, so leaving the level in between never shows it twice).
struct ScheduledTutorial {
  TutorialsType type;
  float delaySeconds;
  int step;

  bool operator==(const ScheduledTutorial&) const = default;
};

// Which tutorial a level shows, from the saved step s ("ShowedTutorial")
// and the level. The steps only grow: 1 play, 2 undo, 3 hint, 4 shuffle,
// 7 tile bomb, 8 fan bomb, 9 gold brick, 10 question tile, 11 lightning.
// A player who skipped ahead with an old step still sees a later tip, and
// each rule asks for a step below its own, so nothing shows twice.
class TutorialSchedule {
 public:
  static constexpr float kStartDelaySeconds = 1.3f;
  static constexpr float kUndoDelaySeconds = 0.3f;
  static constexpr float kFirstMoveDelaySeconds = 0.5f;

  struct AtStart {
    std::optional<ScheduledTutorial> show;
    // Level 2: the undo tutorial waits until a tile is in the bar, with
    // nothing saved until then.
    bool waitForUndo = false;

    bool operator==(const AtStart&) const = default;
  };

  // When the level scene starts.
  static AtStart OnStart(int showed, int level);
  // Each time the level enters play (its first tap, and again after a revive).
  static std::optional<ScheduledTutorial> OnPlaying(int showed, int level, int highestLevel);
  // The undo tutorial, once a tile that undo could take back is in the bar.
  static ScheduledTutorial Undo();
};

}  // namespace tritile
