#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How much of an image is shown. None draws it whole; the others reveal
// fillAmount of it: a strip growing from one edge, or a pie slice sweeping
// a full turn from one edge (timers, progress rings).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the fill starts. Horizontal reads Left or Right (Bottom/Top count as
// Left), Vertical reads Bottom or Top (Left/Right count as Bottom), Radial360
// starts at the middle of the given edge.
enum class FillOrigin { Left, Right, Bottom, Top };

// The part of a radial fill to draw, in degrees counter-clockwise from +x.
// A negative sweep goes clockwise.
struct RadialSweep {
  float startDegrees = 0.0f;
  float sweepDegrees = 0.0f;
};

// A picture on the object's rectangle. The sprite is a key ("tile/face")
// that the renderer resolves to a texture; the engine never loads pictures.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}
  explicit Image(std::string sprite) : Graphic(true), sprite_(std::move(sprite)) {}

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  // Radial fills sweep clockwise unless told otherwise.
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // Draw the sprite at its own aspect ratio, fitted inside the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // The shown part of the object's rectangle in its local units (centred on
  // the object like GameObject::size). Radial fills show the whole
  // rectangle, clipped by FilledSweep (a full turn for the other methods).
  Rect FilledRect() const;
  RadialSweep FilledSweep() const;

  std::string TypeName() const override { return "Image"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  std::string sprite_;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::None;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
