/*
 * Samples a keyframe curve at a given time and writes the result to one property of one object.
 * The object is looked up by path on every Apply, so no pointer to it is kept between calls. Each
 * constructor fills one of the two curves, and property_ decides which of them Apply reads. An
 * empty curve writes nothing and leaves the target's present value alone.
 */
#include "engine/animation/PropertyTrack.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/animation/Tintable.h"

namespace engine {

PropertyTrack::PropertyTrack(std::string path, AnimatedProperty property,
                             KeyframeCurve<float> curve)
    : path_(std::move(path)), property_(property), values_(std::move(curve)) {
  if (property == AnimatedProperty::Color) {
    // The message reads path_ because the parameter has already been moved from.
    throw std::invalid_argument("a colour track takes colour keys: " + path_);
  }
}

PropertyTrack::PropertyTrack(std::string path, KeyframeCurve<Color> curve)
    : path_(std::move(path)), property_(AnimatedProperty::Color), colors_(std::move(curve)) {}

void PropertyTrack::Apply(GameObject& root, float time) const {
  GameObject* target = root.Find(path_);
  if (!target || target->isDestroying()) return;
  switch (property_) {
    case AnimatedProperty::PositionX: {
      // Evaluate returns 0 for an empty curve, which would pull the target to x = 0.
      if (values_.empty()) return;
      // Only one axis is replaced in a fresh copy, so separate X and Y tracks on one object keep
      // each other's values in either order.
      Vec2 p = target->localPosition();
      p.x = values_.Evaluate(time);
      target->SetLocalPosition(p);
      return;
    }
    case AnimatedProperty::PositionY: {
      if (values_.empty()) return;
      Vec2 p = target->localPosition();
      p.y = values_.Evaluate(time);
      target->SetLocalPosition(p);
      return;
    }
    case AnimatedProperty::ScaleX: {
      if (values_.empty()) return;
      Vec2 s = target->localScale();
      s.x = values_.Evaluate(time);
      target->SetLocalScale(s);
      return;
    }
    case AnimatedProperty::ScaleY: {
      if (values_.empty()) return;
      Vec2 s = target->localScale();
      s.y = values_.Evaluate(time);
      target->SetLocalScale(s);
      return;
    }
    case AnimatedProperty::Rotation:
      if (!values_.empty()) target->SetLocalRotation(values_.Evaluate(time));
      return;
    case AnimatedProperty::Alpha:
      if (auto* tintable = target->GetComponent<Tintable>(); tintable && !values_.empty()) {
        tintable->SetAlpha(values_.Evaluate(time));
      }
      return;
    case AnimatedProperty::Color:
      if (auto* tintable = target->GetComponent<Tintable>(); tintable && !colors_.empty()) {
        tintable->SetColor(colors_.Evaluate(time));
      }
      return;
  }
}

}  // namespace engine
