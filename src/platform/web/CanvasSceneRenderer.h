#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/pictures/RgbaImage.h"
#include "engine/Math.h"
#include "platform/draw/EffectQuads.h"
#include "platform/draw/FillGeometry.h"
#include "platform/draw/Letterbox.h"
#include "platform/draw/ParticleField.h"
#include "platform/draw/ScenePainter.h"
#include "platform/draw/TextLayoutCache.h"
#include "platform/draw/TilePicture.h"
#include "platform/web/BrowserFontMeasure.h"

namespace tritile::platform {

// Draws a world onto the page's canvas of 1080 x 1920 pixels (the page
// scales the element to the window) by the walk every renderer shares:
// images with their sprite, tint, aspect and fills (radial ones too); a
// tile's picture as its glyphs, emoji or letters in their ink; texts laid out, wrapped and shrunk as on
// the desktop, over the browser's own font measuring; particles and bolts
// as tinted soft shapes. A painted picture is painted once per key and
// size step; a label that stays as it is is laid out once.
class CanvasSceneRenderer final : public ScenePainter {
 public:
  using TilePictures = platform::TilePictures;

  explicit CanvasSceneRenderer(TilePictures tilePictures) : tilePictures_(std::move(tilePictures)) {}

  // Draws the world as it is after a step: the page draws once per step,
  // so the particles move on by the step's own time first.
  void Draw(const engine::World& world);

  // A canvas pixel (y down from the top-left) as a canvas point.
  static engine::Vec2 PixelToCanvas(engine::Vec2 pixel);

  static constexpr engine::Color kCanvasColour = {28 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f};

 private:
  struct Uploaded {
    int id = -1;
    int width = 0;
    int height = 0;
  };

  void PaintImage(const engine::Image& image, const engine::Affine2& toPixel) override;
  void PaintText(const engine::Text& text, const engine::Affine2& toPixel) override;
  void PaintParticles(const engine::ParticleEffect& effect, const Letterbox& letterbox) override;
  void PaintLine(const engine::LineEffect& line, const Letterbox& letterbox) override;
  void PaintInkTile(const TilePicture& tile, const engine::Affine2& toPixel, const engine::Rect& full, float pixels,
                    engine::Color tint);
  // The uploaded picture of a sprite painted about this large; id -1 when
  // it paints nothing.
  const Uploaded& Picture(const std::string& sprite, float pixelWidth, float pixelHeight);
  const Uploaded& EffectPicture(EffectQuads::Picture picture);
  const Uploaded& Upload(const std::string& key, const content::RgbaImage* image);
  void DrawQuads();

  // The page's canvas is the whole drawable: no bars.
  const Letterbox letterbox_{};
  TilePictures tilePictures_;
  std::map<std::string, Uploaded, std::less<>> uploaded_;
  int nextId_ = 0;
  BrowserFontMeasure fonts_;
  TextLayoutCache layouts_;
  ParticleField particles_;
  std::vector<EffectQuads::Quad> quads_;
  FillGeometry::Fan fan_;
};

}  // namespace tritile::platform
