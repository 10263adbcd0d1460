// The game in a browser page: web/index.html loads it; the frame loop runs
// on the page's animation frames.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/web/WebGame.h"

namespace {

// A tab in the background gets no frames; on coming back the world moves
// on by one ordinary step, not by the whole time away.
constexpr double kLongestStep = 0.1;

std::unique_ptr<tritile::WebGame> game;
double lastFrame = 0;

// "?level=N" on the page's address starts in that level.
EM_JS(int, page_level, (), {
  const level = parseInt(new URLSearchParams(window.location.search).get("level"), 10);
  return level >= 1 && level <= 1599 ? level : 0;
});
// "?debug" on the page's address shows the level's debug panel.
EM_JS(int, page_debug, (), { return new URLSearchParams(window.location.search).has("debug") ? 1 : 0; });

void Frame() {
  const double now = emscripten_get_now();
  const double seconds = std::clamp((now - lastFrame) / 1000.0, 0.0, kLongestStep);
  lastFrame = now;
  game->Frame(static_cast<float>(seconds));
}

// A hidden page is a game in the background: on its return the game looks
// at the clock again (the treasure box's countdown goes on in real time).
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (game) game->Focus(!event->hidden);
  return EM_FALSE;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tritile_press(float x, float y) {
  if (game) game->Press({x, y});
}

extern "C" EMSCRIPTEN_KEEPALIVE void tritile_pointer_move(float x, float y) {
  if (game) game->PointerMove({x, y});
}

extern "C" EMSCRIPTEN_KEEPALIVE void tritile_pointer_up() {
  if (game) game->PointerUp();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tritile_wheel(float x, float y, float notches) {
  if (game) game->Wheel({x, y}, notches);
}

// The page as the browser tests see it (PageProbe); the caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* tritile_probe() {
  if (!game) return nullptr;
  const std::string text = game->Probe();
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

int main() {
  // The data folder is preloaded into the module's own file system.
  setenv("TRITILE_DATA_DIR", "/data", 1);
  const int level = page_level();
  game = std::make_unique<tritile::WebGame>(level > 0 ? std::optional<int>(level) : std::nullopt, page_debug() != 0);
  lastFrame = emscripten_get_now();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
