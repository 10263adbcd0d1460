#pragma once

#include <string>
#include <vector>

#include "engine/EventArg.h"
#include "engine/Math.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/KeyframeCurve.h"
#include "engine/animation/PropertyTrack.h"

namespace engine {

// A stretch of animation: a length in seconds, whether it loops, property
// tracks and named events. Clips are immutable once built and shared by
// every animator whose controller uses them.
class AnimationClip {
 public:
  // A negative length counts as 0. A clip of length 0 never loops: it is
  // over as soon as it begins.
  AnimationClip(std::string name, float length, bool looping = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool looping() const { return looping_; }

  // Events stay in time order; equal times keep the order they were added.
  // A time outside [0, length] is clamped into it, so every event of the
  // clip fires once per pass.
  AnimationClip& AddEvent(float time, std::string function, EventArg arg = {});
  AnimationClip& AddTrack(std::string path, AnimatedProperty property,
                          std::vector<Keyframe<float>> keys,
                          Interpolation interpolation = Interpolation::Linear);
  AnimationClip& AddColorTrack(std::string path, std::vector<Keyframe<Color>> keys,
                               Interpolation interpolation = Interpolation::Linear);

  const std::vector<AnimationEvent>& events() const { return events_; }
  const std::vector<PropertyTrack>& tracks() const { return tracks_; }

  // Writes every track's value at `time` (clamped into the clip), in the
  // order the tracks were added.
  void Sample(GameObject& root, float time) const;

 private:
  std::string name_;
  float length_;
  bool looping_;
  std::vector<AnimationEvent> events_;
  std::vector<PropertyTrack> tracks_;
};

}  // namespace engine
