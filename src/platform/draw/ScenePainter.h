#pragma once

#include "engine/Math.h"
#include "platform/draw/Letterbox.h"

namespace engine {
class GameObject;
class Image;
class LineEffect;
class ParticleEffect;
class Text;
class World;
}  // namespace engine

namespace tritile::platform {

// The walk every renderer draws a world by: objects in draw order
// (World::ForEachInDrawOrder), none being destroyed, each enabled component
// handed to the renderer's painter for its kind with the object's full
// transform, so rotated and scaled objects look as they are placed.
class ScenePainter {
 public:
  virtual ~ScenePainter() = default;

  // Pixels of the target per world unit, with the canvas's y pointing down.
  static engine::Affine2 WorldToPixel(const Letterbox& letterbox);
  // Local units of the object to target pixels.
  static engine::Affine2 LocalToPixel(const engine::GameObject& object, const Letterbox& letterbox);

  // Below this an image, text or line is not drawn at all.
  static constexpr float kInvisible = 0.002f;

 protected:
  ScenePainter() = default;
  ScenePainter(const ScenePainter&) = default;
  ScenePainter& operator=(const ScenePainter&) = default;

  void PaintScene(const engine::World& world, const Letterbox& letterbox);

  virtual void PaintImage(const engine::Image& image, const engine::Affine2& toPixel) = 0;
  virtual void PaintText(const engine::Text& text, const engine::Affine2& toPixel) = 0;
  virtual void PaintParticles(const engine::ParticleEffect& effect, const Letterbox& letterbox) = 0;
  virtual void PaintLine(const engine::LineEffect& line, const Letterbox& letterbox) = 0;

 private:
  void PaintObject(const engine::GameObject& object, const Letterbox& letterbox);
};

}  // namespace tritile::platform
