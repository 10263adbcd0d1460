#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {

// Turns a held pointer's moves into scrolls. A press that wanders less than
// `kSlop` canvas units stays a tap: a finger is never quite still, and a
// list that twitched under every tap would be a poor list. Past that, every
// move scrolls by the pointer's vertical travel since the last one, aimed at
// where the drag started, so the list keeps following when the finger leaves
// it. Canvas units, y up.
class PointerDrag {
 public:
  static constexpr float kSlop = 24.0f;

  struct Step {
    Vec2 at;           // where the drag started
    float dy = 0.0f;   // travel since the last step, up positive
  };

  void Down(Vec2 canvasPoint);
  // The scroll this move makes, if any: none while no pointer is held, and
  // none until the drag has left the slop.
  std::optional<Step> Move(Vec2 canvasPoint);
  void Up() { held_ = false; }

  bool held() const { return held_; }
  bool dragging() const { return held_ && dragging_; }

 private:
  bool held_ = false;
  bool dragging_ = false;
  Vec2 start_;
  Vec2 last_;
};

}  // namespace engine
