/*
 * Draws small worlds into a 108 by 192 software surface and reads single pixels back to see what
 * the scene renderer did. A test adds objects under the shared canvas, draws a frame and samples
 * points given in canvas units. The last two tests look at the cache counters as well, where the
 * number and order of frames matter: a change, the first frame at rest and later frames at rest
 * behave differently.
 */
#include "platform/sdl/SceneRenderer.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineEffect.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "platform/sdl/SoftwareTarget.h"

namespace tritile::platform {
namespace {

using tritile::testing::SoftwareTarget;

// A 108 x 192 target: one pixel per ten canvas units, the canvas centre at
// pixel (54, 96).
class SceneRendererTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the target has started SDL_ttf before the
  // body loads the system fonts.
  SceneRendererTest() : headless(1), world(headless.services()), target(108, 192) {
    renderer = std::make_unique<SceneRenderer>(target.renderer(), FontSet::System());
    canvas = &world.CreateCanvas();
  }

  // Adds a plain rectangle centred on the given canvas point. The image is returned, and its
  // object is reached through gameObject().
  engine::Image& Square(engine::Vec2 at, engine::Vec2 size, engine::Color color) {
    engine::GameObject& o = world.CreateObject("Square", canvas);
    o.SetLocalPosition(at);
    o.SetSize(size);
    auto& image = o.AddComponent<engine::Image>("");  // no sprite: the plain colour
    image.SetColor(color);
    return image;
  }

  void Draw() { renderer->Draw(world, Letterbox(108, 192)); }
  // The pixel under a canvas point.
  SDL_Color At(float x, float y) const {
    // Canvas y grows upwards and pixel y downwards, hence the minus: (200, 200) is pixel (74, 76).
    // The point must lie on the canvas, x from -540 to below 540 and y from above -960 to 960,
    // because Pixel reads the surface without checking bounds.
    return target.Pixel(static_cast<int>(54 + x / 10), static_cast<int>(96 - y / 10));
  }
  static bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }

  HeadlessServices headless;
  ::tests::ErrorLineGuard errors{headless.log};
  engine::World world;
  SoftwareTarget target;
  // Declared after the target, so it is destroyed first, while the SDL renderer it draws with
  // still exists.
  std::unique_ptr<SceneRenderer> renderer;
  engine::GameObject* canvas = nullptr;
};

TEST_F(SceneRendererTest, FillsShowOnlyTheirPart) {
  struct Case {
    engine::FillMethod method;
    engine::FillOrigin origin;
    float amount;
    // One point the filled part covers, and one that lies inside the square but in the part left
    // out.
    engine::Vec2 shown;
    engine::Vec2 hidden;
  };
  // The square reaches from -500 to 500 on both axes. Filled by 0.25 from the right it covers x
  // from 250 to 500, so 400 is red and 100 is not. A radial 0.75 leaves out just the upper left
  // quarter.
  const Case cases[] = {
      {engine::FillMethod::Horizontal, engine::FillOrigin::Left, 0.5f, {-200, 0}, {200, 0}},
      {engine::FillMethod::Horizontal, engine::FillOrigin::Right, 0.25f, {400, 0}, {100, 0}},
      {engine::FillMethod::Vertical, engine::FillOrigin::Bottom, 0.5f, {0, -200}, {0, 200}},
      // A quarter turn clockwise from the top: the upper right quarter.
      {engine::FillMethod::Radial360, engine::FillOrigin::Top, 0.25f, {200, 200}, {-200, 200}},
      {engine::FillMethod::Radial360, engine::FillOrigin::Top, 0.75f, {-200, -200}, {-200, 200}},
  };
  for (const Case& c : cases) {
    // A failure is labelled with method times ten plus origin. The two radial rows share a label,
    // as they differ only in amount.
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + static_cast<int>(c.origin));
    // Each row starts on a new canvas, so the square of the row before cannot show where this one
    // should be empty.
    world.Destroy(canvas);
    world.Step(0.0f);
    canvas = &world.CreateCanvas();
    engine::Image& image = Square({0, 0}, {1000, 1000}, {1, 0, 0, 1});
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    Draw();
    EXPECT_TRUE(IsRed(At(c.shown.x, c.shown.y)));
    EXPECT_FALSE(IsRed(At(c.hidden.x, c.hidden.y)));
  }
}

TEST_F(SceneRendererTest, RotationScaleAndCanvasGroupAlphaApply) {
  engine::Image& bar = Square({0, 0}, {800, 100}, {1, 0, 0, 1});
  bar.gameObject().SetLocalRotation(90.0f);
  Draw();
  // Turned by 90 degrees, the 800 by 100 bar reaches 400 up and down but only 50 to each side.
  EXPECT_TRUE(IsRed(At(0, 300)));
  EXPECT_FALSE(IsRed(At(300, 0)));

  bar.gameObject().SetLocalRotation(0.0f);
  bar.gameObject().SetLocalScale({0.5f, 1.0f});
  Draw();
  // Half the scale along x brings the bar's end from 400 in to 200, so 150 is still covered and
  // 300 is not.
  EXPECT_TRUE(IsRed(At(150, 0)));
  EXPECT_FALSE(IsRed(At(300, 0)));

  canvas->AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  Draw();
  SDL_Color half = At(0, 0);
  // At alpha 0.5 the red lies halfway between 255 and the canvas colour. The bar has no blue, so
  // half of the canvas's blue is left. The 3 allows for rounding.
  EXPECT_NEAR(half.r, (255 + SceneRenderer::kCanvasColor.r) / 2, 3);
  EXPECT_NEAR(half.b, SceneRenderer::kCanvasColor.b / 2, 3);
}

TEST_F(SceneRendererTest, ColourRunsDrawInTheirColours) {
  engine::GameObject& o = world.CreateObject("Label", canvas);
  o.SetSize({1000, 300});
  auto& text = o.AddComponent<engine::Text>("<color=#FF0000>MMMM</color> <color=#0000FF>MMMM</color>");
  text.SetFontSize(200);
  Draw();
  int red = 0;
  int blue = 0;
  for (int y = 80; y < 112; ++y) {
    for (int x = 0; x < 108; ++x) {
      SDL_Color c = target.Pixel(x, y);
      // Red belongs in the left half and blue in the right. A pixel in the wrong half weighs as
      // much as a thousand right ones, so strays pull the count down instead of vanishing in it.
      if (c.r > 150 && c.b < 100) red += x < 54 ? 1 : -1000;
      if (c.b > 150 && c.r < 100 && c.g < 100) blue += x >= 54 ? 1 : -1000;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(blue, 10);
}

TEST_F(SceneRendererTest, TilePicturesKeepTheirShapeInAWideRectangle) {
  renderer->SetTilePictures({{"pic/fruit/apple", {"🍎", false}}});
  engine::GameObject& o = world.CreateObject("Picture", canvas);
  o.SetSize({1000, 300});
  auto& image = o.AddComponent<engine::Image>("pic/fruit/apple");
  image.SetPreserveAspect(true);
  Draw();
  SDL_Color middle = At(0, 0);
  // In a rectangle 1000 by 300 a square picture is at most 300 wide, from -150 to 150. This point
  // is inside the rectangle but beside the picture, so a stretched apple would colour it.
  SDL_Color side = At(-450, 0);
  EXPECT_GT(middle.r, 150);  // the apple is red
  EXPECT_EQ(side.r, SceneRenderer::kCanvasColor.r);
  EXPECT_TRUE(renderer->sprites().placeholders().empty());
}

TEST_F(SceneRendererTest, ABoltIsDrawnAlongItsPoints) {
  engine::GameObject& o = world.CreateObject("Bolt");
  auto& line = o.AddComponent<engine::LineEffect>();
  line.SetColor({0.3f, 0.6f, 1.0f, 1.0f});
  line.SetWidth(0.3f);
  line.SetPoints({{-2.0f, 3.0f}, {2.0f, 3.0f}});  // world units: 576 canvas units up
  Draw();
  // One world unit is 192 canvas units, so 3 becomes 576, which At turns into pixel row 38.
  SDL_Color on = At(0, 576);
  SDL_Color off = At(0, -576);
  EXPECT_GT(on.b, 200);
  EXPECT_EQ(off.b, SceneRenderer::kCanvasColor.b);
}

TEST_F(SceneRendererTest, AFrameLikeTheLastRasterisesNothing) {
  Square({0, 0}, {300, 300}, {0, 1, 0, 1}).SetSprite("ui/panel");
  engine::GameObject& o = world.CreateObject("Label", canvas);
  o.SetSize({1000, 300});
  // Several scripts and an emoji, so that text from more than one kind of font has to come from
  // the cache in the second frame.
  o.AddComponent<engine::Text>("Level 12 — レベル 한국어 😀");
  Draw();
  EXPECT_GT(renderer->cache().rasterisationsThisFrame(), 0u);
  Draw();
  EXPECT_EQ(renderer->cache().rasterisationsThisFrame(), 0u);
}

// A picture at rest is drawn from a copy made at its exact size with its
// tint baked in; the copy must follow the picture when it is resized or
// recoloured, and an animation must not make one per frame.
TEST_F(SceneRendererTest, ARestingPictureFollowsItsSizeAndTintWithoutACopyPerAnimationFrame) {
  engine::Image& panel = Square({0, 0}, {300, 300}, {1, 1, 1, 1});
  panel.SetSprite("ui/panel");
  Draw();
  Draw();
  EXPECT_EQ(renderer->cache().rasterisationsThisFrame(), 0u);
  SDL_Color white = At(0, 0);
  // At 300 wide the panel ends at 150, so 230 shows bare canvas. At 500 it ends at 250, which is
  // why the later checks find 230 covered and 270 bare.
  EXPECT_EQ(At(230, 0).r, SceneRenderer::kCanvasColor.r);

  // Growing one pixel a frame: only the size steps are painted.
  std::uint64_t before = renderer->cache().rasterisations();
  // From 310 to 500 in tens makes 20 frames, each with a new size, yet at most 4 rasterisations
  // are allowed for all of them.
  for (int size = 310; size <= 500; size += 10) {
    panel.gameObject().SetSize({static_cast<float>(size), static_cast<float>(size)});
    Draw();
  }
  EXPECT_LE(renderer->cache().rasterisations() - before, 4u);
  Draw();  // at rest at the new size
  // The last frame of the loop still brought a new size. This is the first whose size equals that
  // of the frame before, so the exact copy is made here and reused in the next.
  EXPECT_GT(renderer->cache().rasterisationsThisFrame(), 0u);
  Draw();
  EXPECT_EQ(renderer->cache().rasterisationsThisFrame(), 0u);
  EXPECT_NE(At(230, 0).r, SceneRenderer::kCanvasColor.r);
  EXPECT_EQ(At(270, 0).r, SceneRenderer::kCanvasColor.r);
  EXPECT_NEAR(At(0, 0).r, white.r, 6);

  panel.SetColor({0.5f, 0.5f, 0.5f, 1});
  Draw();
  SDL_Color fading = At(0, 0);  // changed since the last frame: tinted as it is drawn
  Draw();
  SDL_Color resting = At(0, 0);  // from the copy with the tint baked in
  EXPECT_NEAR(resting.r, white.r / 2, 3);
  EXPECT_NEAR(resting.g, white.g / 2, 3);
  // Going from the tint applied while drawing to the baked copy must not show as a jump in colour.
  EXPECT_NEAR(resting.r, fading.r, 2);
  EXPECT_NEAR(resting.b, fading.b, 2);
}

}  // namespace
}  // namespace tritile::platform
