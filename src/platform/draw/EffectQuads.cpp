/*
 * Turns live particles and line effects into tinted quads in target pixels. Both functions are
 * stateless and append to `out` without clearing it, so one list can collect several effects. The
 * order of the list matters: a bolt's core is pushed after its halo and has to be painted after
 * it.
 */
#include "platform/draw/EffectQuads.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LineEffect.h"
#include "platform/draw/ScenePainter.h"

namespace tritile::platform {

void EffectQuads::Particles(const std::vector<ParticleField::Particle>& particles, float groupAlpha,
                            const Letterbox& letterbox, std::vector<Quad>& out) {
  for (const auto& p : particles) {
    // 1 at birth, falling towards 0 at the end of life. `size` is half a side: size 16 at scale
    // 0.5 and half its life gives r = 16 * 0.5 * 0.8 = 6.4, a quad 12.8 pixels wide.
    float fade = 1.0f - p.age / p.life;
    engine::Vec2 c = letterbox.CanvasToPixel(p.position);
    float r = p.size * letterbox.scale() * (0.6f + 0.4f * fade);
    out.push_back({{{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}},
                   {p.color.r, p.color.g, p.color.b, fade * groupAlpha},
                   Picture::SoftDot});
  }
}

void EffectQuads::Bolt(const engine::LineEffect& line, const Letterbox& letterbox, std::vector<Quad>& out) {
  const auto& points = line.points();
  // One point makes no segment. The alpha tested is the line's own, before the group's is
  // multiplied in.
  if (points.size() < 2 || line.color().a <= ScenePainter::kInvisible) return;
  engine::Affine2 toPixel = ScenePainter::WorldToPixel(letterbox);
  float pixelsPerWorld = letterbox.scale() * engine::World::kCanvasUnitsPerWorldUnit;
  float groupAlpha = engine::CanvasGroup::AlphaAt(line.gameObject());
  engine::Color core = line.color();
  engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color hot{(core.r + white.r) * 0.5f, (core.g + white.g) * 0.5f, (core.b + white.b) * 0.5f, core.a};
  struct Pass {
    float width;
    engine::Color color;
    float alpha;
  };
  const Pass passes[] = {{line.width() * 5.0f, core, 0.45f}, {line.width() * 1.6f, hot, 1.0f}};
  for (const Pass& pass : passes) {
    // At least one pixel to either side, so a thin bolt on a small target does not vanish.
    float half = std::max(1.0f, pass.width * pixelsPerWorld * 0.5f);
    engine::Color colour{pass.color.r, pass.color.g, pass.color.b, pass.color.a * pass.alpha * groupAlpha};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      engine::Vec2 a = toPixel.Apply(points[i]);
      engine::Vec2 b = toPixel.Apply(points[i + 1]);
      engine::Vec2 d = b - a;
      float length = d.Length();
      // Points that coincide have no direction, and the normal below divides by the length.
      if (length < 1e-3f) continue;
      engine::Vec2 n{-d.y / length * half, d.x / length * half};
      out.push_back({{a + n, b + n, b - n, a - n}, colour, Picture::GlowStrip});
      // Inner joints only: of three points, just the middle one gets a dot, and the bolt's two
      // ends stay bare.
      if (i + 2 < points.size()) {
        out.push_back({{{b.x - half, b.y - half}, {b.x + half, b.y - half}, {b.x + half, b.y + half},
                        {b.x - half, b.y + half}},
                       colour,
                       Picture::SoftDot});
      }
    }
  }
}

}  // namespace tritile::platform
