#include "platform/web/CanvasSceneRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <emscripten.h>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineEffect.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "platform/draw/EffectPictures.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile::platform {
namespace {

// What the made-up page of tests/web/fake_page_canvas.js was asked to draw
// in the last frame.
EM_JS(int, UploadedId, (int w, int h), {
  const found = fakePage.uploads.find((u) => u.w === w && u.h === h);
  return found ? found.id : -1;
});
EM_JS(int, PicturesDrawn, (int id), { return fakePage.pictures.filter((p) => p.id === id).length; });
// The canvas pixel row the middle of the n-th drawn copy of a picture lands on.
EM_JS(double, PictureMiddleY, (int id, int n), {
  const p = fakePage.pictures.filter((q) => q.id === id)[n];
  return p.m[1] * p.w / 2 + p.m[3] * p.h / 2 + p.m[5];
});
EM_JS(int, TextsDrawn, (), { return fakePage.texts.length; });
EM_JS(char*, TextDrawn, (int n), { return allocateUTF8(fakePage.texts[n].text); });
EM_JS(double, TextBaseline, (int n), { return fakePage.texts[n].y; });
EM_JS(double, TextPixels, (int n), { return fakePage.texts[n].px; });
EM_JS(int, ClipPoints, (), { return fakePage.clips.length === 1 ? fakePage.clips[0].points : -1; });

std::string Text(int n) {
  char* text = TextDrawn(n);
  std::string copy(text);
  free(text);
  return copy;
}

class CanvasSceneRendererTest : public ::testing::Test {
 protected:
  CanvasSceneRendererTest() : headless(1), world(headless.services()), renderer(TilePictures{}) {
    canvas = &world.CreateCanvas();
  }

  void StepAndDraw(float seconds) {
    world.Step(seconds);
    renderer.Draw(world);
  }

  HeadlessServices headless;
  engine::World world;
  CanvasSceneRenderer renderer;
  engine::GameObject* canvas = nullptr;
};

TEST_F(CanvasSceneRendererTest, PlayingParticlesAndABoltAreDrawnAsTheSoftShapes) {
  engine::GameObject& burst = world.CreateObject("Burst", canvas);
  burst.SetSize({200, 200});
  auto& effect = burst.AddComponent<engine::ParticleEffect>("sparkle");
  effect.SetLooping(true);
  effect.Play();
  engine::GameObject& bolt = world.CreateObject("Bolt");
  auto& line = bolt.AddComponent<engine::LineEffect>();
  line.SetColor({0.3f, 0.6f, 1.0f, 1.0f});
  line.SetWidth(0.3f);
  line.SetPoints({{-2.0f, 3.0f}, {2.0f, 3.0f}});  // world units: 576 canvas units up
  StepAndDraw(1.0f / 60.0f);

  const int dot = UploadedId(EffectPictures::kDotDiameter, EffectPictures::kDotDiameter);
  const int glow = UploadedId(4, EffectPictures::kGlowHeight);
  ASSERT_GE(dot, 0) << "the soft dot was handed to the page";
  ASSERT_GE(glow, 0) << "the glow strip was handed to the page";
  const int firstFrame = PicturesDrawn(dot);
  EXPECT_GT(firstFrame, 10) << "a starting effect bursts";
  // The halo and the core, each one strip centred on the bolt, 960 - 576
  // pixels from the canvas top.
  ASSERT_EQ(PicturesDrawn(glow), 2);
  for (int pass = 0; pass < 2; ++pass) EXPECT_NEAR(PictureMiddleY(glow, pass), 384.0, 1.0);

  // Half a second on it still sparkles; once stopped, it dies down.
  for (int frame = 0; frame < 30; ++frame) StepAndDraw(1.0f / 60.0f);
  EXPECT_GT(PicturesDrawn(dot), 0);
  effect.Stop();
  for (int frame = 0; frame < 90; ++frame) StepAndDraw(1.0f / 60.0f);
  EXPECT_EQ(PicturesDrawn(dot), 0) << "a stopped effect's particles finish";
}

TEST_F(CanvasSceneRendererTest, ALongLabelIsDrawnWrappedLineByLineInItsBox) {
  engine::GameObject& label = world.CreateObject("Label", canvas);
  label.SetSize({300, 400});
  auto& text = label.AddComponent<engine::Text>("Match three tiles alike to clear them");
  text.SetFontSize(40);
  StepAndDraw(1.0f / 60.0f);

  // A letter of the made-up font is half its pixel size wide.
  ASSERT_GE(TextsDrawn(), 3);
  std::string all;
  for (int i = 0; i < TextsDrawn(); ++i) {
    EXPECT_LE(static_cast<double>(Text(i).size()) * TextPixels(i) * 0.5, 300.5) << Text(i);
    if (i > 0) {
      all += ' ';
      EXPECT_GT(TextBaseline(i), TextBaseline(i - 1)) << "each line below the one before";
    }
    all += Text(i);
  }
  EXPECT_EQ(all, "Match three tiles alike to clear them");
}

TEST_F(CanvasSceneRendererTest, ARadialFillIsClippedToItsFan) {
  engine::GameObject& o = world.CreateObject("Dial", canvas);
  o.SetSize({400, 400});
  auto& image = o.AddComponent<engine::Image>("");
  image.SetColor({1, 0, 0, 1});
  image.SetFillMethod(engine::FillMethod::Radial360);
  image.SetFillOrigin(engine::FillOrigin::Top);
  image.SetFillAmount(0.25f);
  StepAndDraw(1.0f / 60.0f);
  // The centre, the two ends of the sweep and the corner between them.
  EXPECT_EQ(ClipPoints(), 4);

  image.SetFillAmount(1.0f);
  StepAndDraw(1.0f / 60.0f);
  EXPECT_EQ(ClipPoints(), -1) << "a full dial is drawn whole";
}

}  // namespace
}  // namespace tritile::platform
