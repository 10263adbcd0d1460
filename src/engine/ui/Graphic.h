#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/animation/Tintable.h"

namespace engine {

// What Image and Text share: a colour and whether presses can land on it.
// The renderer draws a graphic with color().a times the alpha of the canvas
// groups above it (VisibleAlpha); input treats a graphic it cannot see as not
// there. Animation clips tint and fade it through Tintable.
class Graphic : public Component, public Tintable {
 public:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  float alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The alpha the player sees: the colour's alpha times the canvas groups'.
  float VisibleAlpha() const;
  // The colour drawn. A button's own picture greys while the button takes no
  // presses (a video button in its lock time, a gift already claimed), so a
  // dead button never looks like a live one; its label and icon keep theirs.
  Color ShownColor() const;
  static constexpr float kDisabledShade = 0.6f;
  // Whether a press on this graphic's rectangle stops here: enabled, on an
  // active object, a raycast target, visible and not under a group that
  // lets raycasts through.
  bool CatchesPointer() const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_;
};

}  // namespace engine
