/*
 * Paints three effects as stacks of translucent and solid layers, with lengths in fractions of the
 * shorter canvas side. Explosion and Smoke place their parts around the centre and take the uneven
 * radii from a PaintRandom with a constant seed, while Spark is built from fixed shapes alone.
 * Within a painter the draws come from one generator, so adding or moving a Range call shifts the
 * values of those after it.
 */
#include "content/pictures/EffectPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/pictures/PaintRandom.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void Explosion(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 c = canvas.Centre();
  canvas.FillSoft(Shapes::Circle(c, s * 0.36f),
                  Paint::Radial(c, s * 0.5f, Ink::Hex(0xFFB04A, 0.55f), Ink::Hex(0xFF6A2A, 0.0f)),
                  s * 0.12f);
  PaintRandom random(11);
  std::vector<Vec2> points;
  for (int i = 0; i < 24; ++i) {
    // Steps of 15 degrees, with far points on even i and near ones on odd i, give twelve uneven
    // spikes. The ranges, 0.36 to 0.46 and 0.18 to 0.24, don't meet, so a valley can't reach past
    // a tip.
    const float a = static_cast<float>(i) * kPi / 12;
    const float r = (i % 2 == 0 ? random.Range(0.36f, 0.46f) : random.Range(0.18f, 0.24f)) * s;
    points.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  const Shape burst = Shapes::Polygon(points).Grown(s * 0.01f);
  // The radius matches the longest tip the loop can make, so shorter spikes end before the reddest
  // colour.
  canvas.Fill(burst, Paint::Radial(c, s * 0.46f,
                                   {{0.0f, Ink::Hex(0xFFFFF0)},
                                    {0.3f, Ink::Hex(0xFFE870)},
                                    {0.65f, Ink::Hex(0xFF9A30)},
                                    {1.0f, Ink::Hex(0xF0502A)}}));
  canvas.Fill(Shapes::Star(c, s * 0.22f, s * 0.1f, 8, 0.2f).Grown(s * 0.01f),
              Paint::Radial(c, s * 0.22f, Ink::Hex(0xFFFFFF), Ink::Hex(0xFFF0A0)));
  for (int i = 0; i < 10; ++i) {
    const float a = random.Range(0.0f, 2 * kPi);
    const Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * s * random.Range(0.38f, 0.48f);
    canvas.Fill(Shapes::Circle(at, s * random.Range(0.012f, 0.028f)), Ink::Hex(0xFFC84A, 0.9f));
  }
}

void Spark(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 c = canvas.Centre();
  canvas.FillSoft(Shapes::Circle(c, s * 0.2f),
                  Paint::Radial(c, s * 0.45f, Ink::Hex(0xFFF0A0, 0.8f), Ink::Hex(0xFFC040, 0.0f)),
                  s * 0.2f);
  canvas.Fill(Shapes::Star(c, s * 0.48f, s * 0.08f, 4, 0),
              Paint::Radial(c, s * 0.48f, Ink::Hex(0xFFFFFF), Ink::Hex(0xFFD04A, 0.6f)));
  // Turned by 45 degrees, so its short rays fall between the long ones.
  canvas.Fill(Shapes::Star(c, s * 0.26f, s * 0.06f, 4, kPi / 4), Ink::Hex(0xFFFFFF, 0.8f));
  canvas.Fill(Shapes::Circle(c, s * 0.07f), Ink::Hex(0xFFFFFF));
}

void Smoke(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 c = canvas.Centre();
  PaintRandom random(5);
  // A ring of puffs around a thinner middle, each lit from the upper left.
  for (int i = 0; i < 8; ++i) {
    // The puffs stand 0.785 rad apart and stray by at most 0.25 each, so two neighbours stay at
    // least 0.285 apart and the ring keeps its order.
    const float a = static_cast<float>(i) * 2 * kPi / 8 + random.Range(-0.25f, 0.25f);
    const Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * s * random.Range(0.2f, 0.27f);
    const float r = s * random.Range(0.1f, 0.15f);
    canvas.FillSoft(Shapes::Circle(at, r),
                    Paint::Radial({at.x - r * 0.4f, at.y - r * 0.4f}, r * 1.8f,
                                  Ink::Hex(0xFAF8F6, 0.85f), Ink::Hex(0x9A96A0, 0.7f)),
                    r * 0.2f);
  }
  canvas.FillSoft(Shapes::Circle(c, s * 0.18f), Ink::Hex(0xE8E6EA, 0.55f), s * 0.06f);
}

}  // namespace

std::vector<PictureEntry> EffectPictures::Entries() {
  return {{"fx/explosion", Explosion}, {"fx/spark", Spark}, {"fx/smoke", Smoke}};
}

}  // namespace tritile::content
