#include "platform/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace tritile::platform {

std::unique_ptr<SdlSession> SdlSession::Start(bool offscreen, std::string& error) {
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Scaled textures (emoji, pictures between size steps) look smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A mouse click is a click; touches are read as touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlSession> session(new SdlSession());
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    return nullptr;
  }
  session->ttf_ = true;
  session->image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  return session;
}

SdlSession::~SdlSession() {
  if (image_) IMG_Quit();
  if (ttf_) TTF_Quit();
  SDL_Quit();
}

}  // namespace tritile::platform
