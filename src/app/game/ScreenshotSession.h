#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game/LaunchOptions.h"
#include "engine/World.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SceneRenderer.h"

namespace tritile {

// One screenshot: the game on headless services (seeded, on the fake
// clock, silent), so the same options always give the same picture, drawn
// by the real renderer into a 1080 x 1920 offscreen canvas. With
// --data-dir the save file of that folder is used; otherwise the progress
// is a fresh game's, in memory. SDL must have been started offscreen.
class ScreenshotSession {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  static std::unique_ptr<ScreenshotSession> Create(const LaunchOptions& options, std::string& error);
  ~ScreenshotSession();

  // Runs the game for the options' seconds in frames of 1/60 s (one at
  // least), then draws the frame.
  void Run();
  // Steps one frame, particles included; the clock moves with it.
  void Step();
  void Draw();
  // The error lines the run has logged so far: a data file that could not
  // be read, a level that could not be built. A picture taken with any of
  // them is not the game's, so the screenshot mode fails on them.
  std::vector<std::string> ErrorLines() const;
  bool SavePng(const std::string& path, std::string& error) const { return canvas_->SavePng(path, error); }

  engine::World& world() { return *world_; }
  platform::SceneRenderer& renderer() { return *renderer_; }
  platform::OffscreenCanvas& canvas() { return *canvas_; }
  platform::HeadlessServices& headless() { return *headless_; }

 private:
  ScreenshotSession() = default;

  LaunchOptions options_;
  std::unique_ptr<platform::HeadlessServices> headless_;
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<platform::OffscreenCanvas> canvas_;
  std::unique_ptr<platform::SceneRenderer> renderer_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace tritile
