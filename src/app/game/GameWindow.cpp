#include "app/game/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "app/game/DesktopServices.h"
#include "app/game/GameWorld.h"
#include "app/game/SaveNoticeBanner.h"
#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sqlite/DataDirectory.h"

namespace tritile {

namespace {

constexpr float kLongestStep = 0.1f;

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
  auto session = platform::SdlSession::Start(false, error);
  if (!session) {
    std::fprintf(stderr, "%s (%s)\n", kNoDisplay, error.c_str());
    return 1;
  }
  auto window = platform::SdlWindow::Open("Tritile", error);
  if (!window) {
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

  platform::SceneRenderer renderer(window->renderer(), platform::FontSet::System());
  renderer.SetTilePictures(GameWorld::TilePictures());
  engine::World world(services.services());
  LaunchOptions gameOptions = options;
  GameWorld::Prepare(world, gameOptions, 1.0f / 60.0f);
  auto& pointer = world.System<engine::PointerInput>(engine::FramePhase::Input);
  SaveNoticeBanner saveNotice(services.storeMessage(), services.keepsProgress());

  Uint64 last = SDL_GetPerformanceCounter();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  bool screenshot = false;
  while (running) {
    // Presses are read against the size the window has now, and again
    // after every size change among this frame's events.
    platform::PointerEvents::Geometry geometry = window->geometry();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        geometry = window->geometry();
      }
      if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_F11) window->ToggleFullScreen();
        if (key == SDLK_F12) screenshot = true;
        if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) running = false;
      }
      if (auto point = platform::PointerEvents::PressPoint(event, geometry)) pointer.Press(*point);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = std::clamp(static_cast<float>(static_cast<double>(now - last) / ticks), 0.0f, kLongestStep);
    last = now;
    world.Step(dt);
    saveNotice.Update(world);
    services.Pump();
    renderer.Advance(world, dt);
    renderer.Draw(world, window->letterbox());
    if (screenshot) {
      screenshot = false;
      std::string path = (dataDir / ScreenshotName()).string();
      SDL_Surface* shot = window->Capture();
      bool saved = shot && IMG_SavePNG(shot, path.c_str()) == 0;
      if (shot) SDL_FreeSurface(shot);
      world.Log(saved ? "[Screenshot] " + path : "[Screenshot] could not write " + path);
    }
    window->Present();
  }
  return 0;
}

}  // namespace tritile
