#include "platform/draw/SpriteSizing.h"

#include <algorithm>
#include <cmath>

namespace tritile::platform {

int SpriteSizing::Bucket(float pixels) {
  float p = std::clamp(pixels, 16.0f, 2048.0f);
  // Four steps per octave: at most 19% larger than needed.
  float steps = std::ceil(std::log2(p) * 4.0f - 1e-4f);
  return std::min(2048, static_cast<int>(std::ceil(std::exp2(steps / 4.0f))));
}

std::pair<int, int> SpriteSizing::PaintSize(float pixelWidth, float pixelHeight) {
  int w = Bucket(pixelWidth);
  int h = Bucket(pixelHeight);
  // Screen-sized pictures (backgrounds) are smooth and costly to paint:
  // painted at a fraction of a megapixel they look the same scaled up, and
  // the first frame comes several times sooner.
  if (static_cast<double>(w) * h > kLargestPaint) {
    double shrink = std::sqrt(kLargestPaint / (static_cast<double>(w) * h));
    w = std::max(1, static_cast<int>(w * shrink));
    h = std::max(1, static_cast<int>(h * shrink));
  }
  return {w, h};
}

int SpriteSizing::QuantizedPixelSize(float pixels) {
  if (pixels <= 20.0f) return std::max(1, static_cast<int>(std::lround(pixels)));
  int step = std::max(1, static_cast<int>(pixels / 16.0f));
  return std::max(step, static_cast<int>(std::lround(pixels / static_cast<float>(step))) * step);
}

}  // namespace tritile::platform
