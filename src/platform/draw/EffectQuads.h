#pragma once

#include <vector>

#include "engine/Math.h"
#include "platform/draw/Letterbox.h"
#include "platform/draw/ParticleField.h"

namespace engine {
class LineEffect;
}  // namespace engine

namespace tritile::platform {

// Particles and bolts as quads of target pixels, each one of the effect
// pictures tinted. Corners go round from the picture's top-left: top-left,
// top-right, bottom-right, bottom-left.
class EffectQuads {
 public:
  enum class Picture { SoftDot, GlowStrip };
  struct Quad {
    engine::Vec2 corners[4];
    engine::Color colour;  // its alpha is the quad's opacity
    Picture picture = Picture::SoftDot;
  };

  // Each particle a soft dot shrinking and fading with its age; groupAlpha
  // is the effect's canvas group's.
  static void Particles(const std::vector<ParticleField::Particle>& particles, float groupAlpha,
                        const Letterbox& letterbox, std::vector<Quad>& out);
  // A bolt: a wide soft halo, then the bright core over it, a soft dot on
  // every joint to hide the notch between two segments.
  static void Bolt(const engine::LineEffect& line, const Letterbox& letterbox, std::vector<Quad>& out);
};

}  // namespace tritile::platform
