/*
 * Computes which part of an image is shown. Straight fills shrink the rectangle, while a radial
 * fill keeps it whole and describes a sweep to clip it by, so a renderer needs both results.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/HexColor.h"

namespace engine {
namespace {

const char* FillMethodName(FillMethod method) {
  switch (method) {
    case FillMethod::None: return "none";
    case FillMethod::Horizontal: return "horizontal";
    case FillMethod::Vertical: return "vertical";
    case FillMethod::Radial360: return "radial360";
  }
  return "none";
}

float OriginDegrees(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0.0f;
    case FillOrigin::Top: return 90.0f;
    case FillOrigin::Left: return 180.0f;
    case FillOrigin::Bottom: return 270.0f;
  }
  return 0.0f;
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // NaN has to be caught before clamp, which would pass it on into the fill geometry.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::FilledRect() const {
  Vec2 full = gameObject().size();
  if (fillMethod_ == FillMethod::Horizontal) {
    float width = full.x * fillAmount_;
    float side = fillOrigin_ == FillOrigin::Right ? 1.0f : -1.0f;
    // The rectangle is given by its centre, so it shifts by half the hidden width to stay against
    // its edge. At full width 100 and amount 0.25 from the left, the centre is -37.5 and the strip
    // spans -50 to -25.
    return {{side * (full.x - width) * 0.5f, 0.0f}, {width, full.y}};
  }
  if (fillMethod_ == FillMethod::Vertical) {
    float height = full.y * fillAmount_;
    float side = fillOrigin_ == FillOrigin::Top ? 1.0f : -1.0f;
    return {{0.0f, side * (full.y - height) * 0.5f}, {full.x, height}};
  }
  return {{0.0f, 0.0f}, full};
}

RadialSweep Image::FilledSweep() const {
  if (fillMethod_ != FillMethod::Radial360) return {0.0f, 360.0f};
  float sweep = 360.0f * fillAmount_;
  // Angles grow counter-clockwise, hence the minus: a clockwise quarter from the top starts at 90
  // and sweeps -90, ending at the right edge.
  return {OriginDegrees(fillOrigin_), fillClockwise_ ? -sweep : sweep};
}

void Image::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["sprite"] = sprite_;
  fields["color"] = FormatHexColor(color());
  fields["alpha"] = color().a;
  fields["fillMethod"] = FillMethodName(fillMethod_);
  fields["fillAmount"] = fillAmount_;
  fields["raycastTarget"] = raycastTarget();
}

}  // namespace engine
