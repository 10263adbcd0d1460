/*
 * Computes the effect shapes pixel by pixel. Each starts as opaque white and only its alpha is
 * rewritten, so a tint keeps its colour out to the faded edge.
 */
#include "platform/draw/EffectPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tritile::platform {

namespace {

content::RgbaImage White(int width, int height) {
  content::RgbaImage image;
  // Sizes under 1 become 1, which also keeps the divisions by radius and height below from
  // dividing by zero.
  image.width = std::max(width, 1);
  image.height = std::max(height, 1);
  image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 255);
  return image;
}

void SetAlpha(content::RgbaImage& image, int x, int y, float alpha) {
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  // Adding 0.5 rounds to the nearest step: an alpha of 0.5 is stored as 128.
  image.rgba[at + 3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

content::RgbaImage EffectPictures::SoftDot(int diameter) {
  content::RgbaImage image = White(diameter, diameter);
  float r = static_cast<float>(image.width) * 0.5f;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      float dx = (static_cast<float>(x) + 0.5f - r) / r;
      float dy = (static_cast<float>(y) + 0.5f - r) / r;
      float d = std::sqrt(dx * dx + dy * dy);
      // The square makes the fade steep near the centre: halfway out the alpha is 0.25.
      SetAlpha(image, x, y, d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d));
    }
  }
  return image;
}

content::RgbaImage EffectPictures::GlowStrip(int height) {
  content::RgbaImage image = White(4, height);
  for (int y = 0; y < image.height; ++y) {
    float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height) * 2.0f - 1.0f;
    // The bell curve alone would still leave about 0.018 at the edges; the second factor brings it
    // down to nothing.
    float a = std::exp(-4.0f * t * t) * (1.0f - std::fabs(t));
    for (int x = 0; x < image.width; ++x) SetAlpha(image, x, y, a);
  }
  return image;
}

}  // namespace tritile::platform
