/*
 * Scrolls by moving the content object vertically within bounds, then switches its children on or
 * off by where they land. Moves through SetVerticalPosition and SetBounds both end in Refresh,
 * which does nothing without content.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

void ScrollView::SetBounds(float lowest, float highest) {
  // clamp requires its lower bound not to exceed the upper one.
  if (lowest > highest) std::swap(lowest, highest);
  lowest_ = lowest;
  highest_ = highest;
  SetVerticalPosition(verticalPosition());
}

float ScrollView::Clamp(float y) const {
  // A position that is no number would hide the whole content for good.
  if (std::isnan(y)) return highest_;
  return std::clamp(y, lowest_, highest_);
}

float ScrollView::verticalPosition() const {
  return content ? content->localPosition().y : 0.0f;
}

void ScrollView::SetVerticalPosition(float y) {
  if (!content) return;
  Vec2 at = content->localPosition();
  at.y = Clamp(y);
  content->SetLocalPosition(at);
  Refresh();
}

bool ScrollView::CanScrollBy(float dy) const {
  // Compares the clamped result, so at the highest position a further upward move gives false.
  return content && Clamp(verticalPosition() + dy) != verticalPosition();
}

void ScrollView::Refresh() {
  if (!content) return;
  const Rect view = gameObject().WorldRect();
  const float viewTop = view.center.y + view.size.y * 0.5f;
  const float viewBottom = view.center.y - view.size.y * 0.5f;
  // The overhang is scaled to world units to match the rectangles below.
  const float slack = std::max(overhang, 0.0f) * gameObject().lossyScale().y;
  for (int i = 0; i < content->childCount(); ++i) {
    GameObject* child = content->GetChild(i);
    const Rect r = child->WorldRect();
    const float top = r.center.y + r.size.y * 0.5f;
    const float bottom = r.center.y - r.size.y * 0.5f;
    const bool overlaps = top > viewBottom && bottom < viewTop;
    // With a view from 0 to 100 and slack 10, a child from 95 to 108 stays, one reaching 115 is
    // hidden, and one from 102 to 109 fails the overlap test.
    const bool fits = top <= viewTop + slack && bottom >= viewBottom - slack;
    child->SetActive(overlaps && fits);
  }
}

void ScrollView::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["verticalPosition"] = verticalPosition();
  fields["lowest"] = lowest_;
  fields["highest"] = highest_;
  fields["overhang"] = overhang;
}

}  // namespace engine
