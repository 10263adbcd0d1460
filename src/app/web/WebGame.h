#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "app/game/SaveNoticeBanner.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/web/BrowserClock.h"
#include "platform/web/CanvasSceneRenderer.h"
#include "platform/web/LocalStorageStore.h"
#include "platform/web/WebAudioEffects.h"
#include "platform/web/WebAudioMusic.h"

namespace engine {
class PointerInput;
class World;
}  // namespace engine

namespace tritile {

// The game in the page: a world on the browser's clock, save, sound effects
// and music, the headless services for the rest so far (demo ads), drawn on
// the page's canvas once per animation frame. What is wrong with the save is
// told on a plate at the top, as on the desktop.
class WebGame {
 public:
  // level: start in that main level instead of the home scene; debug: the
  // level scene shows its debug panel.
  WebGame(std::optional<int> level, bool debug);
  ~WebGame();

  // One animation frame, `seconds` after the last.
  void Frame(float seconds);
  // A press at a pixel of the 1080 x 1920 canvas; then the held pointer's
  // moves (which scroll the list it was pressed on) and its release.
  void Press(engine::Vec2 canvasPixel);
  void PointerMove(engine::Vec2 canvasPixel);
  void PointerUp();
  // A wheel's turn in notches, away from the player positive.
  void Wheel(engine::Vec2 canvasPixel, float notches);
  // The page was hidden (another tab, a minimised window) or shown again.
  void Focus(bool hasFocus);
  // The page as the browser tests see it (PageProbe).
  std::string Probe();

 private:
  platform::HeadlessServices headless_;
  platform::BrowserClock clock_;
  platform::LocalStorageStore store_{"tritile.save"};
  platform::WebAudioEffects effects_;
  platform::WebAudioMusic music_;
  std::unique_ptr<engine::World> world_;
  engine::PointerInput* pointer_ = nullptr;
  std::unique_ptr<platform::CanvasSceneRenderer> renderer_;
  SaveNoticeBanner saveNotice_{store_.openingMessage(), store_.keepsProgress()};
};

}  // namespace tritile
