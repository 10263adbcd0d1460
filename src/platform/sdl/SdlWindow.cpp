/*
 * Creates the window and its renderer, and answers questions about their size by asking SDL each
 * time, so a resize needs no bookkeeping here. The one size it remembers is the windowed
 * rectangle, saved on entering full screen and put back on leaving. The object owns both SDL
 * handles.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>

namespace tritile::platform {

std::unique_ptr<SdlWindow> SdlWindow::Open(const char* title, RendererKind kind, std::string& error) {
  // Left to itself SDL hands the software renderer's pixels to the screen
  // through an OpenGL texture, which loads the GL stack all the same.
  if (kind == RendererKind::software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // As tall as the screen allows, at the canvas's shape.
  int height = 960;
  SDL_Rect usable;
  // Nine tenths of the usable height leaves room for the title bar. With 1040 usable rows the
  // height is 936 and the width 936 * 9 / 16 = 526; if the query fails, 960 stands and gives 540.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = usable.h * 9 / 10;
  height = std::clamp(height, 480, 1920);
  int width = height * 9 / 16;
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 270, 480);
  SDL_Renderer* renderer = nullptr;
  if (kind == RendererKind::accelerated) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // Reached for the software kind and also when the accelerated renderer could not be made.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

// Asks the renderer itself, since the flag requested in Open is lost after a fallback to software.
bool SdlWindow::vsync() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::string SdlWindow::rendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

Letterbox SdlWindow::letterbox() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox(w, h);
}

PointerEvents::Geometry SdlWindow::geometry() const {
  PointerEvents::Geometry g;
  // Window units and drawable pixels differ on high-density screens, so both sizes are reported;
  // the letterbox is in pixels.
  SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
  SDL_GetRendererOutputSize(renderer_, &g.pixelWidth, &g.pixelHeight);
  g.letterbox = Letterbox(g.pixelWidth, g.pixelHeight);
  return g;
}

void SdlWindow::ToggleFullScreen() {
  if (fullScreen_) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    fullScreen_ = false;
    return;
  }
  SDL_Rect display;
  // A failed display lookup gives a negative index, which becomes display 0. If the bounds cannot
  // be read, the window and the flag stay as they were.
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) return;
  // Must be read before the border, position and size change, or the way back is lost.
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  fullScreen_ = true;
}

// The caller frees the result; null means the surface or the read failed.
SDL_Surface* SdlWindow::Capture() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace tritile::platform
