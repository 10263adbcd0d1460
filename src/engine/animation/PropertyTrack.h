#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/animation/KeyframeCurve.h"

namespace engine {

class GameObject;

// What a track writes. Position, scale and rotation are the target's local
// transform (rotation in degrees); alpha and colour go through the target's
// Tintable component and do nothing on an object without one.
enum class AnimatedProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, Color };

// One animated value of a clip on one object, found from the animator's
// object by a relative path ("" is the animator's object itself, otherwise
// the syntax of GameObject::Find: "Icon", "Frame/Star#2").
class PropertyTrack {
 public:
  // A number-valued track; `property` must not be Color (throws
  // std::invalid_argument, a mistake in the clip's construction).
  PropertyTrack(std::string path, AnimatedProperty property, KeyframeCurve<float> curve);
  // A colour track: writes the whole colour, alpha included.
  PropertyTrack(std::string path, KeyframeCurve<Color> curve);

  const std::string& path() const { return path_; }
  AnimatedProperty property() const { return property_; }

  // Writes the value at `time` to the target below `root`. A missing or
  // dying target is skipped: clips outlive the objects they once moved.
  void Apply(GameObject& root, float time) const;

 private:
  std::string path_;
  AnimatedProperty property_;
  KeyframeCurve<float> values_;
  KeyframeCurve<Color> colors_;
};

}  // namespace engine
