/*
 * Draws into an SDL surface in memory and copies or saves the result. Create makes the surface
 * first and then a renderer bound to it; Capture reads the pixels back through that renderer, and
 * SavePng hands such a copy to PngFile and frees it.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include "platform/sdl/PngFile.h"

namespace tritile::platform {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(int width, int height, std::string& error) {
  // Owned from the start, so an early return below lets the destructor release whatever was
  // already made.
  std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas());
  canvas->width_ = width;
  canvas->height_ = height;
  // The software renderer straight onto a surface: no window, so no video
  // driver gets to load a GL stack it would never use.
  canvas->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas->target_) {
    error = SDL_GetError();
    return nullptr;
  }
  canvas->renderer_ = SDL_CreateSoftwareRenderer(canvas->target_);
  if (!canvas->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  return canvas;
}

OffscreenCanvas::~OffscreenCanvas() {
  // The renderer draws into the surface, so it has to go before the surface does.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

// The caller owns the returned surface and must free it. Null means failure, with the reason left
// in SDL_GetError, where SavePng picks it up.
SDL_Surface* OffscreenCanvas::Capture() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool OffscreenCanvas::SavePng(const std::string& path, std::string& error) const {
  SDL_Surface* s = Capture();
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  bool ok = PngFile::Save(s, path, error);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace tritile::platform
