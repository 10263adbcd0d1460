/*
 * Checks the canvas by measuring the pixels it hands out. Shapes are given in fractions of the
 * canvas side, filled, and turned into an RGBA image by ToImage; the summed alpha is then held
 * against the area known from geometry. Further tests look at single pixels to check how
 * overlapping fills mix and how a blurred edge falls off.
 */
#include "content/pictures/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The covered area in pixels: the sum of alpha over the picture.
double CoveredPixels(const RgbaImage& image) {
  double sum = 0.0;
  // Starts at byte 3 and goes in fours, so only alpha is read; a pixel with alpha 128 adds about
  // half a pixel.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) sum += image.rgba[i] / 255.0;
  return sum;
}

const std::uint8_t* Pixel(const RgbaImage& image, int x, int y) {
  // Rows follow each other without padding: pixel (3, 0) of a picture 4 wide starts at byte 12. x
  // and y must lie inside the picture, and the pointer is good only as long as the image is.
  return &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                      static_cast<std::size_t>(x)) *
                     4];
}

TEST(CanvasTest, ACircleCoversItsAreaWithPartlyCoveredEdgePixels) {
  for (const float radius : {4.3f, 11.0f, 37.5f}) {
    SCOPED_TRACE(radius);
    Canvas canvas(100, 100);
    // Off the pixel grid on purpose, so no edge falls neatly on a border.
    const Vec2 centre{50.3f / 100, 49.6f / 100};
    canvas.Fill(Shapes::Circle(centre, radius / 100), Ink::Hex(0xFFFFFF));
    const RgbaImage image = canvas.ToImage();
    const double area = kPi * radius * radius;
    EXPECT_NEAR(CoveredPixels(image), area, area * 0.01);

    int partial = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        // Signed distance from the pixel's centre to the circle's edge, negative inside; the 0.5
        // goes from the pixel's corner to its centre. Further than one pixel from the edge alpha
        // must be exactly 255 or 0, while nearer any blend is allowed.
        const float d =
            std::hypot(static_cast<float>(x) + 0.5f - 50.3f, static_cast<float>(y) + 0.5f - 49.6f) -
            radius;
        const std::uint8_t a = Pixel(image, x, y)[3];
        if (d < -1.0f) {
          EXPECT_EQ(a, 255) << x << "," << y;
        }
        if (d > 1.0f) {
          EXPECT_EQ(a, 0) << x << "," << y;
        }
        // For radius 11 the edge is about 69 pixels long, so the count has to exceed 62.
        if (a > 0 && a < 255) ++partial;
      }
    }
    // Nearly every pixel the edge crosses is a blend, not a hard step.
    EXPECT_GT(partial, static_cast<int>(2 * kPi * radius * 0.9f));
  }
}

TEST(CanvasTest, ShapesAndTheirCombinationsCoverTheirTrueAreas) {
  const float u = 1.0f / 200;  // one pixel on a 200 x 200 canvas
  const Vec2 c{100.4f * u, 99.7f * u};
  struct Case {
    std::string name;
    Shape shape;
    double area;  // in pixels
  };
  // RoundedRect takes half sizes: 60 by 35 covers 120 x 70, less what the round corners cut off.
  // Outline(10) on radius 50 reaches 10 to either side, from 40 to 60. The two squares list the
  // same corners in opposite order, so the winding must not matter.
  const Case cases[] = {
      {"rounded rect", Shapes::RoundedRect(c, {60 * u, 35 * u}, 15 * u),
       120.0 * 70 - (4 - kPi) * 15 * 15},
      {"square, clockwise",
       Shapes::Polygon({c + Vec2{-40 * u, -40 * u}, c + Vec2{40 * u, -40 * u},
                        c + Vec2{40 * u, 40 * u}, c + Vec2{-40 * u, 40 * u}}),
       80.0 * 80},
      {"square, anticlockwise",
       Shapes::Polygon({c + Vec2{-40 * u, -40 * u}, c + Vec2{-40 * u, 40 * u},
                        c + Vec2{40 * u, 40 * u}, c + Vec2{40 * u, -40 * u}}),
       80.0 * 80},
      {"ellipse", Shapes::Ellipse(c, 70 * u, 30 * u), kPi * 70 * 30},
      {"capsule", Shapes::Capsule(c - Vec2{50 * u, 20 * u}, c + Vec2{50 * u, 20 * u}, 12 * u),
       24.0 * std::hypot(100.0, 40.0) + kPi * 144},
      {"ring", Shapes::Circle(c, 50 * u).Outline(10 * u), kPi * (60.0 * 60 - 40 * 40)},
      {"circle minus circle", Shapes::Circle(c, 60 * u).Subtract(Shapes::Circle(c, 30 * u)),
       kPi * (3600.0 - 900)},
      {"overlapping union",
       Shapes::Circle(c - Vec2{20 * u, 0}, 40 * u)
           .Union(Shapes::Circle(c + Vec2{20 * u, 0}, 40 * u)),
       // Two circles of 40 with centres 40 apart: twice the area less the lens.
       2 * kPi * 1600 - (2 * 1600 * std::acos(0.5) - 20 * std::sqrt(4 * 1600 - 1600.0))},
      {"rotated rect", Shapes::RoundedRect(c, {70 * u, 15 * u}, 0).Rotated(0.6f, c), 140.0 * 30},
      {"mirrored ellipse", Shapes::Ellipse(c + Vec2{30 * u, 0}, 40 * u, 25 * u).Scaled(-1, 1, c),
       kPi * 40 * 25},
      {"five-point star", Shapes::Star(c, 80 * u, 32 * u, 5, 0.3f),
       5 * 80.0 * 32 * std::sin(kPi / 5)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Canvas canvas(200, 200);
    canvas.Fill(test.shape, Ink::Hex(0x336699));
    EXPECT_NEAR(CoveredPixels(canvas.ToImage()), test.area, test.area * 0.015);
  }
}

TEST(CanvasTest, CompositesSourceOverAndHandsOutStraightAlpha) {
  Canvas canvas(4, 4);
  // Half sizes of 1 around the centre reach from -0.5 to 1.5, past the canvas on each side, so no
  // edge of this shape blends a border pixel.
  const Shape all = Shapes::RoundedRect({0.5f, 0.5f}, {1, 1}, 0);
  canvas.Fill(all.Intersect(Shapes::HalfPlane({0.5f, 0}, {1, 0})),
              Ink::Hex(0x0000FF));  // left half opaque blue
  canvas.Fill(all, Ink::Hex(0xFF0000, 0.5f));
  const RgbaImage image = canvas.ToImage();
  const std::uint8_t* left = Pixel(image, 0, 0);
  const std::uint8_t* right = Pixel(image, 3, 0);
  // Half red over blue: an even mix, opaque.
  EXPECT_NEAR(left[0], 128, 1);
  EXPECT_EQ(left[1], 0);
  // Half of 255 is 127.5, so a tolerance of 1 admits rounding either way.
  EXPECT_NEAR(left[2], 127, 1);
  EXPECT_EQ(left[3], 255);
  // Half red over nothing: still full red, half covering.
  EXPECT_EQ(right[0], 255);
  EXPECT_EQ(right[2], 0);
  EXPECT_NEAR(right[3], 128, 1);
}

TEST(CanvasTest, SoftFillsFadeOverTheirBlurAndStayWithinIt) {
  Canvas canvas(100, 100);
  // An edge at x = 50 pixels, blurred over 10 pixels either side.
  canvas.FillSoft(Shapes::HalfPlane({0.5f, 0}, {1, 0}), Ink::Hex(0xFFFFFF), 0.1f);
  const RgbaImage image = canvas.ToImage();
  // Columns 38 and 61 have their centres 11.5 pixels from the edge, beyond the 10 of the blur, so
  // they must be exact.
  EXPECT_EQ(Pixel(image, 38, 50)[3], 255);
  EXPECT_EQ(Pixel(image, 61, 50)[3], 0);
  EXPECT_NEAR(Pixel(image, 50, 50)[3], 128, 12);
  for (int x = 39; x < 61; ++x) EXPECT_GE(Pixel(image, x, 50)[3], Pixel(image, x + 1, 50)[3]) << x;
}

}  // namespace
}  // namespace tritile::content
