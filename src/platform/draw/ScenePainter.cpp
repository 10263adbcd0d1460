/*
 * Walks the world's objects and sends their enabled components to the painter functions a renderer
 * overrides. It also builds the transforms from world or local units to target pixels. PaintScene
 * is the entry; nothing is stored between calls.
 */
#include "platform/draw/ScenePainter.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineEffect.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"

namespace tritile::platform {

// The negative y scale turns world y up into pixel y down, and the offset puts the world's origin
// at the middle of the canvas.
engine::Affine2 ScenePainter::WorldToPixel(const Letterbox& box) {
  float s = box.scale() * engine::World::kCanvasUnitsPerWorldUnit;
  return {s, 0.0f, 0.0f, -s, box.left() + engine::World::kCanvasWidth * 0.5f * box.scale(),
          box.top() + engine::World::kCanvasHeight * 0.5f * box.scale()};
}

engine::Affine2 ScenePainter::LocalToPixel(const engine::GameObject& object, const Letterbox& letterbox) {
  return WorldToPixel(letterbox) * object.WorldMatrix();
}

void ScenePainter::PaintScene(const engine::World& world, const Letterbox& letterbox) {
  world.ForEachInDrawOrder([&](engine::GameObject& object) {
    if (!object.isDestroying()) PaintObject(object, letterbox);
  });
}

void ScenePainter::PaintObject(const engine::GameObject& object, const Letterbox& letterbox) {
  // A first look at the components spares objects with nothing enabled the matrix work.
  bool any = false;
  for (const auto& component : object.components()) {
    if (!component->isDestroying() && component->enabled()) any = true;
  }
  if (!any) return;
  engine::Affine2 toPixel = LocalToPixel(object, letterbox);
  for (const auto& component : object.components()) {
    if (component->isDestroying() || !component->enabled()) continue;
    // The first kind that matches wins, and other kinds are skipped. Images and text are drawn in
    // local units and need the object's transform; particles are in canvas units and lines in
    // world units, so they get the letterbox instead.
    if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
      PaintImage(*image, toPixel);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
      PaintText(*text, toPixel);
    } else if (const auto* effect = dynamic_cast<const engine::ParticleEffect*>(component.get())) {
      PaintParticles(*effect, letterbox);
    } else if (const auto* line = dynamic_cast<const engine::LineEffect*>(component.get())) {
      PaintLine(*line, letterbox);
    }
  }
}

}  // namespace tritile::platform
