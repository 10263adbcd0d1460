#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

// A vertical scroll area. Its object's rectangle is the viewport; `content`
// (a child) slides up and down inside it, its vertical position kept between
// a lowest and a highest value. The renderer draws no clipped rectangles, so
// the area hides instead every child of the content that does not fit the
// viewport: a child is shown only while it overlaps the viewport and sticks
// out of it by no more than `overhang` at either end (what the scene covers
// there, a header or a bar, hides that much).
class ScrollView : public Component {
 public:
  Handle<GameObject> content;
  float overhang = 0.0f;

  // The range of the content's vertical position; a reversed range is put in
  // order and the position is taken into it.
  void SetBounds(float lowest, float highest);
  float lowest() const { return lowest_; }
  float highest() const { return highest_; }

  float verticalPosition() const;
  // Moves the content (taken into the bounds) and shows what fits.
  void SetVerticalPosition(float y);
  void ScrollBy(float dy) { SetVerticalPosition(verticalPosition() + dy); }
  bool CanScrollBy(float dy) const;

  // Shows the content's children that fit the viewport and hides the rest;
  // for content that changed size or gained children.
  void Refresh();

  std::string TypeName() const override { return "ScrollView"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  float Clamp(float y) const;

  float lowest_ = 0.0f;
  float highest_ = 0.0f;
};

}  // namespace engine
