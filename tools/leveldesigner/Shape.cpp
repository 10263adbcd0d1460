/*
 * Decides whether a point of the board belongs to an outline. Contains shrinks the half sizes by
 * the inset, moves the point to the shape's centre and applies the formula of its kind; letters go
 * on to GlyphHas, which looks the point up in a 5 x 7 bitmap. Nothing is kept between calls, so
 * the answer depends on the fields and arguments alone.
 */
#include "leveldesigner/Shape.h"

#include <array>
#include <cmath>

namespace leveldesigner {
namespace {

using Glyph = std::array<const char*, 7>;

// 5 x 7 letters, top row first.
constexpr std::array<Glyph, 11> symmetricGlyphs = {{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},  // I
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"#####", "#####", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"},  // W
    {"#...#", ".#.#.", ".#.#.", "..#..", ".#.#.", ".#.#.", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
}};

constexpr std::array<Glyph, 10> asymmetricGlyphs = {{
    {".####", "#....", "#....", "#....", "#....", "#....", ".####"},  // C
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
}};

// Stretches the bitmap over the box from -a to a and -b to b, with y counted down from b because
// row 0 is the top. With a = 2.5 and b = 3.5 the point (0, 3) falls in column 2 of row 0. Points
// outside, or exactly on the right or bottom edge, give an index beyond the bitmap and count as
// empty.
bool GlyphHas(const Glyph& glyph, float x, float y, float a, float b) {
  const int gx = static_cast<int>(std::floor((x + a) / (2 * a) * 5.0f));
  const int gy = static_cast<int>(std::floor((b - y) / (2 * b) * 7.0f));
  if (gx < 0 || gx > 4 || gy < 0 || gy > 6) return false;
  return glyph[gy][gx] == '#';
}

}  // namespace

// Names the lopsided kinds, so a new kind without a left-right axis must be added here or it
// passes as symmetric.
bool Shape::IsSymmetricKind() const {
  return kind != ShapeKind::zigzag && kind != ShapeKind::wedge && kind != ShapeKind::hook &&
         kind != ShapeKind::letterAsym;
}

bool Shape::Contains(float inset, float u, float v) const {
  const float a = halfWidth - inset;
  const float b = halfHeight - inset;
  // An inset larger than either half size leaves nothing of the shape; at exactly zero a line or
  // point remains.
  if (a < 0.0f || b < 0.0f) return false;
  const float x = u - centreU;
  const float y = v - centreV;
  const float ax = std::fabs(x);
  const float ay = std::fabs(y);
  // The 0.01 keeps points lying on the border inside despite float rounding.
  const bool inBox = ax <= a + 0.01f && ay <= b + 0.01f;
  const float t = thickness;
  switch (kind) {
    case ShapeKind::block:
      return inBox;
    case ShapeKind::diamond:
      // The added half pitch lets the tips count: with a = b = 2, point (2, 0) gives 0.8 and is
      // in, while (2, 1) gives 1.2 and is out.
      return ax / (a + 0.5f) + ay / (b + 0.5f) <= 1.0f;
    case ShapeKind::oval: {
      const float nx = x / (a + 0.5f);
      const float ny = y / (b + 0.5f);
      return nx * nx + ny * ny <= 1.0f;
    }
    case ShapeKind::ring:
      // The band keeps its thickness whatever the inset, so the hole closes as the shape shrinks.
      // With a = b = 3 and t = 1, points up to 2 from the centre on both axes are hole.
      return inBox && !(ax < a - t + 0.01f && ay < b - t + 0.01f);
    case ShapeKind::frame:
      return inBox && (!(ax < a - t + 0.01f && ay < b - t + 0.01f) || (ax <= 0.6f && ay <= 0.6f));
    case ShapeKind::heart: {
      const float nx = x / (a + 0.5f) * 1.15f;
      const float ny = y / (b + 0.5f) * 1.25f + 0.2f;
      // The classic heart curve; the 0.2 added to ny above moves it down so that the lobes and the
      // tip fit the box.
      const float s = nx * nx + ny * ny - 1.0f;
      return s * s * s - nx * nx * ny * ny * ny <= 0.0f;
    }
    case ShapeKind::plus:
      return inBox && (ax <= t || ay <= t);
    case ShapeKind::saltire:
      // Multiplying by the smaller half size turns the relative distance from the diagonal back
      // into pitches. With a = b = 2 and t = 1, (1.5, 1) gives 0.4 and is in, (2, 1) gives 0.8 and
      // is out.
      return inBox && std::fabs(ax / (a + 0.5f) - ay / (b + 0.5f)) * std::fmin(a, b) <= t * 0.6f;
    case ShapeKind::hourglass:
      return inBox && ax <= a * (0.2f + 0.8f * ay / (b + 0.01f)) + 0.5f;
    case ShapeKind::pyramid:
      // Full width at the bottom, half a pitch to each side at the top; the 0.01 avoids dividing
      // by zero when b is 0.
      return inBox && ax <= a * (b - y) / (2 * b + 0.01f) + 0.5f;
    case ShapeKind::vee:
      return inBox && ax <= a * (b + y) / (2 * b + 0.01f) + 0.5f;
    case ShapeKind::bridge:
      return inBox && (y >= b - t || ax >= a - t * 0.8f || (y >= b - 2 * t && ax <= 0.6f));
    case ShapeKind::towers:
      return inBox && (ax >= a - t * 0.8f || ax <= t * 0.5f || y >= b - 0.6f);
    case ShapeKind::stripes:
      // Bands are t + 0.5 high and counted from the bottom edge, so the lowest one is always
      // filled.
      return inBox && static_cast<int>(std::floor((y + b + 0.5f) / (t + 0.5f))) % 2 == 0;
    case ShapeKind::checker:
      // Using ax instead of x makes the two halves mirror each other.
      return inBox && (static_cast<int>(std::floor(ax + 0.5f)) + static_cast<int>(std::floor(y + 20.0f))) % 2 == 0;
    case ShapeKind::wings: {
      // Working with ax draws both wings at once; their half width of 0.55 against a centre at 0.5
      // makes them just overlap on the centre line.
      const float wx = (ax - (a + 0.5f) * 0.5f) / ((a + 0.5f) * 0.55f);
      const float wy = y / (b + 0.5f);
      return wx * wx + wy * wy <= 1.0f || (ax <= 0.6f && ay <= b * 0.7f);
    }
    case ShapeKind::crown:
      return inBox && (y <= b * 0.2f || ax >= a - t * 0.7f || ax <= t * 0.5f);
    case ShapeKind::letter:
      // The modulo wraps a number past the end: 13 picks the third letter here, I, and the fourth
      // in the asymmetric set, P.
      return GlyphHas(symmetricGlyphs[glyph % symmetricGlyphs.size()], x, y, a + 0.5f, b + 0.5f);
    case ShapeKind::letterAsym:
      return GlyphHas(asymmetricGlyphs[glyph % asymmetricGlyphs.size()], x, y, a + 0.5f, b + 0.5f);
    case ShapeKind::zigzag:
      return inBox && static_cast<int>(std::floor((x + y + 20.0f) / (t + 0.5f))) % 2 == 0;
    case ShapeKind::wedge:
      return inBox && y <= (b + 0.5f) * (x / (a + 0.5f)) + 0.6f;
    case ShapeKind::hook:
      return inBox && (y >= b - t || x >= a - t || (y <= -b + t && x <= 0.5f) ||
                       (x <= -a + t && y <= 0.0f && y >= -b));
  }
  // Reached only when `kind` holds a value outside the enum.
  return false;
}

// Both letter kinds return "letter", so the name alone does not tell whether the shape is
// symmetric.
const char* Shape::Name() const {
  switch (kind) {
    case ShapeKind::block: return "block";
    case ShapeKind::diamond: return "diamond";
    case ShapeKind::oval: return "oval";
    case ShapeKind::ring: return "ring";
    case ShapeKind::heart: return "heart";
    case ShapeKind::plus: return "plus";
    case ShapeKind::saltire: return "saltire";
    case ShapeKind::hourglass: return "hourglass";
    case ShapeKind::pyramid: return "pyramid";
    case ShapeKind::vee: return "vee";
    case ShapeKind::bridge: return "bridge";
    case ShapeKind::towers: return "towers";
    case ShapeKind::stripes: return "stripes";
    case ShapeKind::checker: return "checker";
    case ShapeKind::wings: return "wings";
    case ShapeKind::crown: return "crown";
    case ShapeKind::frame: return "frame";
    case ShapeKind::letter: return "letter";
    case ShapeKind::zigzag: return "zigzag";
    case ShapeKind::wedge: return "wedge";
    case ShapeKind::hook: return "hook";
    case ShapeKind::letterAsym: return "letter";
  }
  return "shape";
}

}  // namespace leveldesigner
