/*
 * Follows a press from Down through its moves, yielding vertical steps once it has left the slop.
 */
#include "engine/input/PointerDrag.h"

#include <cmath>

namespace engine {

void PointerDrag::Down(Vec2 canvasPoint) {
  held_ = true;
  dragging_ = false;
  start_ = canvasPoint;
  last_ = canvasPoint;
}

std::optional<PointerDrag::Step> PointerDrag::Move(Vec2 canvasPoint) {
  if (!held_ || !std::isfinite(canvasPoint.x) || !std::isfinite(canvasPoint.y)) return std::nullopt;
  if (!dragging_) {
    const Vec2 travel = canvasPoint - start_;
    if (std::hypot(travel.x, travel.y) < kSlop) return std::nullopt;
    dragging_ = true;
  }
  // The first step includes the travel inside the slop: pressed at y 100, moved to 110, then 130,
  // it yields 30.
  const float dy = canvasPoint.y - last_.y;
  last_ = canvasPoint;
  if (dy == 0.0f) return std::nullopt;
  return Step{start_, dy};
}

}  // namespace engine
