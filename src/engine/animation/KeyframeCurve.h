#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Interpolation {
  Linear,   // straight line between neighbouring keys
  Stepped,  // holds each key's value until the next key
};

template <class T>
struct Keyframe {
  float time = 0.0f;
  T value{};
};

inline float InterpolateValue(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Color InterpolateValue(Color a, Color b, float t) {
  return {InterpolateValue(a.r, b.r, t), InterpolateValue(a.g, b.g, t),
          InterpolateValue(a.b, b.b, t), InterpolateValue(a.a, b.a, t)};
}

// A value over the time of a clip. Before the first key it holds the first
// value, after the last key the last one. Two keys at the same time make a
// jump: from that time on the later of the two applies.
template <class T>
class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  explicit KeyframeCurve(std::vector<Keyframe<T>> keys,
                         Interpolation interpolation = Interpolation::Linear)
      : keys_(std::move(keys)), interpolation_(interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
  }

  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe<T>>& keys() const { return keys_; }
  Interpolation interpolation() const { return interpolation_; }

  T Evaluate(float time) const {
    if (keys_.empty()) return T{};
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    auto previous = next - 1;
    if (interpolation_ == Interpolation::Stepped) return previous->value;
    // next->time > time >= previous->time, so the span is positive.
    float t = (time - previous->time) / (next->time - previous->time);
    return InterpolateValue(previous->value, next->value, t);
  }

 private:
  std::vector<Keyframe<T>> keys_;
  Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace engine
