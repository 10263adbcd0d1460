#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/draw/Letterbox.h"

namespace tritile::platform {

// A renderer drawing into memory the canvas's size, with no window and no
// display: screenshots, tests and benchmarks. It is the software renderer,
// so the pixels are the same on every machine.
class OffscreenCanvas {
 public:
  static std::unique_ptr<OffscreenCanvas> Create(int width, int height, std::string& error);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  Letterbox letterbox() const { return Letterbox(width_, height_); }
  // What was drawn, as a new RGBA surface.
  SDL_Surface* Capture() const;
  // Writes the drawing as a PNG; false with the reason in `error`.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  OffscreenCanvas() = default;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tritile::platform
