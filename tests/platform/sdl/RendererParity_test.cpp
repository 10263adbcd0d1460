// The window draws with SDL's software renderer where OpenGL would only be
// a software rasteriser, and with OpenGL on a GPU: both must show the same
// pictures. Here the offscreen video driver's OpenGL (through EGL) draws
// the same world as the software canvas the screenshots use.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "app/game/GameWorld.h"
#include "app/game/ScreenshotSession.h"
#include "platform/sdl/SdlWindow.h"
#include "support/OffscreenSdlSuite.h"

namespace tritile {
namespace {

struct Scene {
  const char* name;
  std::optional<int> level;
};

// Over the colour channels; infinite when equal.
double Psnr(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  double squares = 0;
  std::size_t samples = 0;
  for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) {
      double d = static_cast<double>(a[i + c]) - static_cast<double>(b[i + c]);
      squares += d * d;
      ++samples;
    }
  }
  if (squares == 0) return INFINITY;
  return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(samples)));
}

std::vector<std::uint8_t> ReadBack(SDL_Renderer* renderer, int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) rgba.clear();
  return rgba;
}

using RendererParity = tests::OffscreenSdlSuite<Scene>;

TEST_P(RendererParity, SoftwareAndOpenGLDrawTheSamePicture) {
  constexpr int kWidth = 1080;
  constexpr int kHeight = 1920;
  LaunchOptions options;
  options.seed = 7;
  options.lang = "en";
  options.level = GetParam().level;
  std::string error;
  auto session = ScreenshotSession::Create(options, error);
  ASSERT_TRUE(session) << error;

#ifdef __SANITIZE_ADDRESS__
  // The EGL stack keeps what it allocates until the process ends.
  __lsan::ScopedDisabler systemLibrariesKeepTheirMemory;
#endif
  SDL_Window* window = SDL_CreateWindow("parity", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Renderer* gl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!gl) {
    SDL_DestroyWindow(window);
    GTEST_SKIP() << "no OpenGL renderer here: " << SDL_GetError();
  }
  {
    platform::SceneRenderer glScene(gl, platform::FontSet::System());
    glScene.SetTilePictures(GameWorld::TilePictures());
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(gl, &w, &h);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);

    // Far enough for a level's layers to have flown in; the particles
    // move on in both renderers alike.
    const int frames = GetParam().level ? 240 : 120;
    for (int i = 0; i < frames; ++i) {
      session->Step();
      glScene.Advance(session->world(), ScreenshotSession::kFrameSeconds);
    }
    // A few frames at rest, as in the window: pictures get their copies at
    // their exact size over the first frames.
    for (int i = 0; i < 4; ++i) {
      session->Draw();
      glScene.Draw(session->world(), platform::Letterbox(kWidth, kHeight));
    }
    const auto software = ReadBack(session->canvas().renderer(), kWidth, kHeight);
    const auto opengl = ReadBack(gl, kWidth, kHeight);
    ASSERT_FALSE(software.empty());
    ASSERT_FALSE(opengl.empty()) << SDL_GetError();
    const double psnr = Psnr(software, opengl);
    std::cout << GetParam().name << ": software against OpenGL, PSNR " << psnr << " dB\n";
    // Scaled pictures are filtered a little differently; anything below
    // this shows something else.
    EXPECT_GE(psnr, 30.0);
  }
  SDL_DestroyRenderer(gl);
  SDL_DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RendererParity,
                         ::testing::Values(Scene{"home", std::nullopt}, Scene{"level321", 321}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tritile
