#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/draw/Letterbox.h"
#include "platform/sdl/PointerEvents.h"
#include "platform/sdl/RendererKind.h"

namespace tritile::platform {

// The game's window: portrait, resizable, drawn at the screen's real pixel
// density, presented in step with the display where the renderer can. The 1080 x 1920 canvas is
// scaled to fit it with bars on the sides that are too long; the size is
// the one the renderer reports at the time of asking, never the size last
// asked for.
class SdlWindow {
 public:
  // Null with the reason in `error` when no window can be made. An
  // accelerated renderer that cannot be made falls back to software.
  static std::unique_ptr<SdlWindow> Open(const char* title, RendererKind kind, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // SDL's name of the renderer in use ("software", "opengl", ...).
  std::string rendererName() const;
  // Whether Present waits for the display; without it the caller paces.
  bool vsync() const;
  // The canvas in the drawable's pixels, as of now (the window may resize).
  Letterbox letterbox() const;
  PointerEvents::Geometry geometry() const;
  // Full screen is the window itself grown borderless over its display,
  // not a request to a window manager: without one (a bare X server) such
  // a request changes what SDL believes but not the window, and the next
  // toggle does not bring the window back. The second toggle puts the
  // window back where it was, at its size.
  void ToggleFullScreen();
  bool fullScreen() const { return fullScreen_; }
  void Present() { SDL_RenderPresent(renderer_); }
  // What was drawn this frame, before Present, as a new RGBA surface.
  SDL_Surface* Capture() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool fullScreen_ = false;
  SDL_Rect windowed_{};
};

}  // namespace tritile::platform
