#pragma once

#include <memory>
#include <string>

namespace tritile::platform {

// SDL, SDL_ttf and SDL_image started for the run and shut down in the
// reverse order when it goes. With `offscreen` no display is needed: the
// offscreen video driver renders in memory (screenshots, tests).
class SdlSession {
 public:
  // Null with the reason in `error` when SDL cannot start (no display).
  static std::unique_ptr<SdlSession> Start(bool offscreen, std::string& error);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

 private:
  SdlSession() = default;
  bool ttf_ = false;
  bool image_ = false;
};

}  // namespace tritile::platform
