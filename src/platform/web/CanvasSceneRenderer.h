#pragma once

#include <map>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace tritile::platform {

// Draws a world onto the page's canvas of 1080 x 1920 pixels (the page
// scales the element to the window), objects in draw order, each through
// its full transform: images with their sprite, tint and alpha; a tile's
// picture as its glyphs; texts in their font role, size, alignment and
// colour. A painted picture is painted once per key and pixel size.
class CanvasSceneRenderer {
 public:
  struct TilePicture {
    std::string glyphs;
    bool ink = false;  // a "text" theme: glyphs in ink, not emoji
  };
  using TilePictures = std::map<std::string, TilePicture, std::less<>>;

  explicit CanvasSceneRenderer(TilePictures tilePictures) : tilePictures_(std::move(tilePictures)) {}

  void Draw(const engine::World& world);

  // Local units of the object to canvas pixels.
  static engine::Affine2 LocalToPixel(const engine::GameObject& object);
  // A canvas pixel (y down from the top-left) as a canvas point.
  static engine::Vec2 PixelToCanvas(engine::Vec2 pixel);

  static constexpr engine::Color kCanvasColour = {28 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f};

 private:
  void DrawObject(const engine::GameObject& object);
  void DrawImage(const engine::Image& image, const engine::Affine2& toPixel);
  void DrawText(const engine::Text& text, const engine::Affine2& toPixel);
  // The uploaded picture of a sprite at about this size; -1 when it paints
  // nothing.
  int Picture(const std::string& sprite, int& width, int& height);

  struct Uploaded {
    int id = -1;
    int width = 0;
    int height = 0;
  };
  TilePictures tilePictures_;
  std::map<std::string, Uploaded, std::less<>> uploaded_;
  int nextId_ = 0;
};

}  // namespace tritile::platform
