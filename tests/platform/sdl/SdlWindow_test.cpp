#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/SdlSession.h"

namespace tritile::platform {
namespace {

// Both renderers the window may draw with.
class SdlWindowTest : public ::testing::TestWithParam<RendererKind> {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    sdl = SdlSession::Start(true, error);
    ASSERT_NE(sdl, nullptr) << error;
  }
  static void TearDownTestSuite() { sdl.reset(); }

  void SetUp() override {
    std::string error;
#ifdef __SANITIZE_ADDRESS__
    // The offscreen driver loads the system's EGL stack for a real window,
    // which keeps what it allocates until the process ends.
    __lsan::ScopedDisabler systemLibrariesKeepTheirMemory;
#endif
    window = SdlWindow::Open("Tritile", GetParam(), error);
    ASSERT_NE(window, nullptr) << error;
    Pump();
  }

  // The window system's answers arrive as events, as in the game's loop.
  static void Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
  }

  SDL_Rect Placement() const {
    SDL_Rect r{};
    SDL_GetWindowPosition(window->window(), &r.x, &r.y);
    SDL_GetWindowSize(window->window(), &r.w, &r.h);
    return r;
  }

  // What the frame is drawn into must be what the renderer really has, at
  // every size the window takes.
  void ExpectDrawingFollowsTheOutput() const {
    int w = 0;
    int h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(window->renderer(), &w, &h), 0);
    const Letterbox expected(w, h);
    const Letterbox box = window->letterbox();
    EXPECT_FLOAT_EQ(box.scale(), expected.scale());
    EXPECT_FLOAT_EQ(box.left(), expected.left());
    EXPECT_FLOAT_EQ(box.top(), expected.top());
    const PointerEvents::Geometry g = window->geometry();
    EXPECT_EQ(g.pixelWidth, w);
    EXPECT_EQ(g.pixelHeight, h);
    SDL_RenderClear(window->renderer());
    SDL_Surface* shot = window->Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, w);
    EXPECT_EQ(shot->h, h);
    SDL_FreeSurface(shot);
  }

  inline static std::unique_ptr<SdlSession> sdl;
  std::unique_ptr<SdlWindow> window;
};

// Without a window manager nobody answers a request for full screen: the
// window itself takes the whole display and gives it back on the second
// toggle.
TEST_P(SdlWindowTest, FullScreenCoversTheDisplayAndTheSecondToggleRestoresTheWindow) {
  const SDL_Rect windowed = Placement();
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window->window()), &display), 0);
  ASSERT_NE(windowed.h, display.h) << "the window starts smaller than the display";
  ExpectDrawingFollowsTheOutput();

  for (int round = 0; round < 2; ++round) {
    window->ToggleFullScreen();
    Pump();
    EXPECT_TRUE(window->fullScreen());
    const SDL_Rect full = Placement();
    EXPECT_EQ(full.x, display.x);
    EXPECT_EQ(full.y, display.y);
    EXPECT_EQ(full.w, display.w);
    EXPECT_EQ(full.h, display.h);
    ExpectDrawingFollowsTheOutput();

    window->ToggleFullScreen();
    Pump();
    EXPECT_FALSE(window->fullScreen());
    const SDL_Rect back = Placement();
    EXPECT_EQ(back.x, windowed.x) << "round " << round;
    EXPECT_EQ(back.y, windowed.y) << "round " << round;
    EXPECT_EQ(back.w, windowed.w) << "round " << round;
    EXPECT_EQ(back.h, windowed.h) << "round " << round;
    ExpectDrawingFollowsTheOutput();
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlWindowTest,
                         ::testing::Values(RendererKind::software, RendererKind::accelerated),
                         [](const auto& param) { return std::string(RendererKindName(param.param)); });

}  // namespace
}  // namespace tritile::platform
