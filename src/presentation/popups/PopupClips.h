#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace tritile {

// The clips of the level-end popups. A popup opens with its panel ("Panel")
// growing in; setting its close flag shrinks the panel away. Each clip may
// end with an event the popup's component handles.
class PopupClips {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.25f;
  // What a component waits, after asking for a close, before it takes the
  // close as done even if the clip's end event never came.
  static constexpr float kCloseFallbackSeconds = kCloseSeconds + 0.5f;

  struct Spec {
    std::string name;
    // The bool flags that close it ("CloseButtonClicked", ...); each closes
    // with its own end event.
    std::vector<std::pair<std::string, std::string>> closeFlagsAndEvents;
    std::string openEndEvent;  // empty: none
    float openSeconds = kOpenSeconds;
  };

  static std::shared_ptr<const engine::AnimatorController> Controller(const Spec& spec);
  // A pin that swings left and right over `halfWidth` canvas units, forever.
  static std::shared_ptr<const engine::AnimatorController> PinSwing(float halfWidth, float period);
  // A gentle endless swell of the object, to call the eye to it.
  static std::shared_ptr<const engine::AnimatorController> Pulse();
  // A pop of the object's scale whenever the trigger fires.
  static std::shared_ptr<const engine::AnimatorController> PopOnTrigger(const std::string& trigger);
  // A button that stays small until its bool `flag` is set, then grows in.
  static std::shared_ptr<const engine::AnimatorController> ShowOnFlag(const std::string& flag);
};

}  // namespace tritile
