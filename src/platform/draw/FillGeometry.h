#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {
class Image;
}  // namespace engine

namespace tritile::platform {

// Where an image's picture goes in its object's rectangle, and how much of
// it a fill leaves, in the object's local units (centred, y up). Picture
// coordinates are fractions of the picture from its top-left, as texture
// coordinates go.
class FillGeometry {
 public:
  // A part of a picture, as fractions of it from its top-left.
  struct Part {
    float left = 0.0f;
    float top = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
  };
  // A cut of the picture: `shown` of the object's rectangle draws the
  // part `part` of the picture.
  struct Cut {
    engine::Rect shown;
    Part part;
    bool whole = false;
  };
  // A radial fill: a fan around the centre, its points with their picture
  // coordinates.
  struct Fan {
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> picture;
  };
  enum class Radial { None, Empty, Partial };

  // The whole picture's rectangle: the object's, or with its aspect kept
  // the largest one of the picture's own shape inside it (pictureWidth and
  // pictureHeight give that shape; 0 when it has none).
  static engine::Rect PictureRect(const engine::Image& image, int pictureWidth, int pictureHeight);
  // What a radial fill leaves: nothing, a fan (into `fan`), or None for an
  // image that is not radially filled or whose sweep is full.
  static Radial RadialFan(const engine::Image& image, const engine::Rect& full, Fan& fan);
  // Horizontal and vertical fills cut the picture rather than squash it;
  // false when the fill leaves nothing.
  static bool CutOf(const engine::Image& image, const engine::Rect& full, Cut& cut);
};

}  // namespace tritile::platform
