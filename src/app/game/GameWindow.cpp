#include "app/game/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include <malloc.h>

#include <SDL.h>

#include "app/game/DesktopServices.h"
#include "app/game/GameWorld.h"
#include "app/game/SaveNoticeBanner.h"
#include "app/game/StartupReport.h"
#include "engine/ApplicationFocus.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sqlite/DataDirectory.h"

namespace tritile {

namespace {

constexpr float kLongestStep = 0.1f;
// Songs render through buffers of ten megabytes and more; allocated apart
// from the heap they go back to the system when freed, where the
// allocator's own sliding threshold would keep them resident for good.
constexpr int kReturnedAllocation = 1 << 20;
// A renderer that does not wait for the display is held to this rate.
constexpr std::chrono::microseconds kPacedFrame{16667};

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

std::string ScreenshotName() {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  return std::string("screenshot-") + stamp + ".png";
}

std::optional<platform::RendererKind> RequestedRenderer(const LaunchOptions& options) {
  if (options.renderer) return options.renderer;
  const char* named = std::getenv("TRITILE_RENDERER");
  return named ? platform::RendererKindFromName(named) : std::nullopt;
}

}  // namespace

bool GameWindow::DisplayAvailable() {
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

int GameWindow::Run(const LaunchOptions& options) {
  std::string error;
  if (!DisplayAvailable()) {
    std::fprintf(stderr, "%s\n", kNoDisplay);
    return 1;
  }
  mallopt(M_MMAP_THRESHOLD, kReturnedAllocation);
  // Before SDL starts here: a probe of OpenGL runs in a fork of this process.
  auto rendererChoice = platform::RendererChoice::Begin(RequestedRenderer(options));
  auto session = platform::SdlSession::Start(false, error);
  if (!session) {
    std::fprintf(stderr, "%s (%s)\n", kNoDisplay, error.c_str());
    return 1;
  }
  std::filesystem::path dataDir = options.dataDir ? *options.dataDir : platform::DefaultDataDirectory();
  std::uint64_t seed = options.seed ? *options.seed
                                    : static_cast<std::uint64_t>(
                                          std::chrono::steady_clock::now().time_since_epoch().count());
  DesktopServices services(dataDir, seed);
  if (options.offline) services.ForceOffline();
  if (services.storeMessage()) std::fprintf(stderr, "tritile: %s\n", services.storeMessage()->c_str());

  engine::World world(services.services());
  LaunchOptions gameOptions = options;
  GameWorld::Prepare(world, gameOptions, 1.0f / 60.0f);
  // The window comes after the world, so that the probe has had that time.
  auto window = platform::SdlWindow::Open("Tritile", rendererChoice.Decide(), error);
  if (!window) {
    std::fprintf(stderr, "%s (%s)\n", kNoDisplay, error.c_str());
    return 1;
  }
  const std::string rendererText =
      window->rendererName() + " renderer (" + rendererChoice.reason() + ")";
  const bool paced = !window->vsync();
  platform::SceneRenderer renderer(window->renderer(), platform::FontSet::System());
  renderer.SetTilePictures(GameWorld::TilePictures());
  auto& pointer = world.System<engine::PointerInput>(engine::FramePhase::Input);
  engine::ApplicationFocus& focus = engine::ApplicationFocus::Of(world);
  SaveNoticeBanner saveNotice(services.storeMessage(), services.keepsProgress());

  Uint64 last = SDL_GetPerformanceCounter();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  bool screenshot = false;
  bool presentedOnce = false;
  // The scene's canvas: gone after a step, a new scene was built at its end.
  engine::Handle<engine::GameObject> sceneCanvas = world.Find("Canvas");
  while (running) {
    const auto frameStart = std::chrono::steady_clock::now();
    // Presses are read against the size the window has now, and again
    // after every size change among this frame's events.
    platform::PointerEvents::Geometry geometry = window->geometry();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        geometry = window->geometry();
      }
      if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                            event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
        focus.Report(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      }
      if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_F11) window->ToggleFullScreen();
        if (key == SDLK_F12) screenshot = true;
        if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) running = false;
      }
      platform::PointerEvents::Deliver(event, geometry, pointer);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = std::clamp(static_cast<float>(static_cast<double>(now - last) / ticks), 0.0f, kLongestStep);
    last = now;
    world.Step(dt);
    saveNotice.Update(world);
    services.Pump();
    if (!sceneCanvas && (sceneCanvas = world.Find("Canvas"))) {
      // Its components start in the next frame: drawn now, the new scene
      // would show its builders' placeholders ("Start" for "Lv. 12") for a
      // frame. The screen keeps the last frame until then. (A scene
      // without a canvas is simply drawn.)
      services.SceneLoaded();
      if (paced) std::this_thread::sleep_until(frameStart + kPacedFrame);
      continue;
    }
    renderer.Advance(world, dt);
    renderer.Draw(world, window->letterbox());
    if (screenshot) {
      screenshot = false;
      std::string path = (dataDir / ScreenshotName()).string();
      SDL_Surface* shot = window->Capture();
      bool saved = shot && platform::PngFile::Save(shot, path, error);
      if (shot) SDL_FreeSurface(shot);
      world.Log(saved ? "[Screenshot] " + path : "[Screenshot] could not write " + path);
    }
    window->Present();
    if (!presentedOnce) {
      presentedOnce = true;
      world.Log(StartupReport::FirstFrameLine(rendererText, std::chrono::steady_clock::now()));
    }
    services.FramePresented();
    if (paced) std::this_thread::sleep_until(frameStart + kPacedFrame);
  }
  return 0;
}

}  // namespace tritile
