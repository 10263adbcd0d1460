#pragma once

#include "engine/Math.h"

namespace engine {

// Something whose colour an animation can drive: an image or a text has a
// colour, a canvas group fades a whole subtree. The names follow the UI
// widgets' own accessors, so a widget takes this on by inheriting it and
// marking color/SetColor (and SetAlpha) as overrides. Alpha defaults to the
// colour's alpha; a component that only fades (a canvas group) overrides
// alpha/SetAlpha and may report a white colour with its alpha.
//
// Property tracks of an AnimationClip find it on their target object with
// GetComponent<Tintable>(), i.e. the first component that implements it.
class Tintable {
 public:
  Tintable() = default;
  Tintable(const Tintable&) = default;
  Tintable& operator=(const Tintable&) = default;
  virtual ~Tintable() = default;

  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
  virtual float alpha() const { return color().a; }
  virtual void SetAlpha(float alpha) {
    Color c = color();
    c.a = alpha;
    SetColor(c);
  }
};

}  // namespace engine
