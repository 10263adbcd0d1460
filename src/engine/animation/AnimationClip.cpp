/*
 * Builds a clip through chained calls and writes its tracks onto an object when sampled. The
 * constructor settles the length first, since event times and sample times are both clamped to it.
 * Events are sorted as they are inserted, so a player can walk them with one index.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// A NaN or infinite length becomes 0 too. looping_ reads length_, so length_ has to be declared
// before it.
AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : name_(std::move(name)),
      length_(std::isfinite(length) ? std::max(0.0f, length) : 0.0f),
      looping_(looping && length_ > 0.0f) {}

AnimationClip& AnimationClip::AddEvent(float time, std::string function, EventArg arg) {
  float t = std::isfinite(time) ? std::clamp(time, 0.0f, length_) : 0.0f;
  // upper_bound lands after equal times: a new event at 0.5 among 0.2, 0.5 and 0.9 goes in at
  // index 2.
  auto at = std::upper_bound(events_.begin(), events_.end(), t,
                             [](float value, const AnimationEvent& e) { return value < e.time; });
  events_.insert(at, AnimationEvent{t, std::move(function), std::move(arg)});
  return *this;
}

AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe<float>> keys,
                                       Interpolation interpolation) {
  tracks_.emplace_back(std::move(path), property,
                       KeyframeCurve<float>(std::move(keys), interpolation));
  return *this;
}

AnimationClip& AnimationClip::AddColorTrack(std::string path, std::vector<Keyframe<Color>> keys,
                                            Interpolation interpolation) {
  tracks_.emplace_back(std::move(path), KeyframeCurve<Color>(std::move(keys), interpolation));
  return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
  float t = std::clamp(time, 0.0f, length_);
  for (const PropertyTrack& track : tracks_) track.Apply(root, t);
}

}  // namespace engine
