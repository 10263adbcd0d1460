/*
 * Paints a decoded level into an RGB buffer by filling rectangles, each covering what was painted
 * before. Render lays down the background, play area and centre line, then the tiles from layer 1
 * upward, so upper tiles hide the lower ones. Canvas converts from canvas units with y up to
 * pixels with y down and clips to the picture.
 */
#include "leveldesigner/LayoutRenderer.h"

#include <algorithm>

#include "level/TilePlacement.h"
#include "leveldesigner/BoardGeometry.h"

namespace leveldesigner {
namespace {

struct Canvas {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(LayoutRenderer::width * LayoutRenderer::height * 3);

  // Canvas units, y up, origin at the layer containers' origin.
  void Fill(float left, float bottom, float right, float top, const uint8_t colour[3]) {
    // Clipping to the picture keeps the writes inside the buffer, so callers may pass oversized
    // rectangles such as the background. The right and lower pixel edges are exclusive. `top`
    // gives the smaller pixel row because y is flipped.
    const int x0 = std::max(0, ToX(left)), x1 = std::min(LayoutRenderer::width, ToX(right));
    const int y0 = std::max(0, ToY(top)), y1 = std::min(LayoutRenderer::height, ToY(bottom));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) std::copy(colour, colour + 3, pixels.begin() + (y * LayoutRenderer::width + x) * 3);
    }
  }
  static int ToX(float x) { return static_cast<int>(x / LayoutRenderer::scale) + LayoutRenderer::width / 2; }
  static int ToY(float y) {
    // The board's centre line lands on the middle pixel row, 350. It is given in rows, so it is
    // scaled by 128 units a row first.
    return LayoutRenderer::height / 2 - static_cast<int>((y - BoardGeometry::centreLineRows * 128.0f) / LayoutRenderer::scale);
  }
};

}  // namespace

std::vector<uint8_t> LayoutRenderer::Render(const tritile::DecodedLevel& decoded, float centreCorrection) {
  Canvas canvas;
  const uint8_t background[3] = {34, 38, 46};
  const uint8_t playArea[3] = {52, 60, 72};
  const uint8_t centreLine[3] = {90, 100, 120};
  canvas.Fill(-2000, -2000, 2000, 2000, background);
  canvas.Fill(BoardGeometry::playLeft, BoardGeometry::playBottom, BoardGeometry::playRight, BoardGeometry::playTop,
              playArea);
  canvas.Fill(BoardGeometry::centreX - 1, BoardGeometry::playBottom, BoardGeometry::centreX + 1,
              BoardGeometry::playTop, centreLine);
  // The correction is added to the centre of the bottom layer, and the same value places every
  // layer, so the layout moves as a whole.
  const float centre = decoded.bottomCenterY + centreCorrection;
  // At least 1, so a single-layer level does not divide by zero below.
  const int layers = std::max(1, decoded.totalLayers - 1);
  for (int layer = 1; layer <= tritile::DecodedLevel::maxLayers; ++layer) {
    // Dark blue at the bottom to pale yellow on top; kind-3 layers a touch
    // warmer so neighbouring layers stay apart.
    const float t = static_cast<float>(std::min(layer - 1, layers)) / static_cast<float>(layers);
    for (int cord : decoded.LayerCords(layer)) {
      const engine::Vec2 p = tritile::TilePlacement::LocalPositionOfCord(cord, centre);
      const bool warm = cord / 100 != 1;
      // The factors keep each channel within a byte: red peaks at 60 + 190 + 5 = 255 for a warm
      // tile on the top layer. With five layers, layer 3 has t = 2 / 4 = 0.5, which gives red 155,
      // green 160 and blue 140 when not warm.
      const uint8_t face[3] = {static_cast<uint8_t>(60 + 190 * t + (warm ? 5 : 0)),
                               static_cast<uint8_t>(80 + 160 * t), static_cast<uint8_t>(170 - 60 * t - (warm ? 20 : 0))};
      const uint8_t edge[3] = {static_cast<uint8_t>(face[0] / 3), static_cast<uint8_t>(face[1] / 3),
                               static_cast<uint8_t>(face[2] / 3)};
      // The darker square is 6 units larger on each side, which leaves a rim of about 3 pixels
      // that separates touching tiles.
      canvas.Fill(p.x - 62, p.y - 62, p.x + 62, p.y + 62, edge);
      canvas.Fill(p.x - 56, p.y - 56, p.x + 56, p.y + 56, face);
    }
  }
  return canvas.pixels;
}

}  // namespace leveldesigner
