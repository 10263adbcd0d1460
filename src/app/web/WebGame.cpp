/*
 * Builds the game world on browser services and feeds it the page's frames and input. The
 * constructor puts the services together, sets up the game, loads the home scene and, if asked, a
 * level, and then fetches the pointer system and creates the renderer. From then on each Frame
 * steps the world before drawing it, and positions from the page are converted from canvas pixels
 * before they reach the pointer system.
 */
#include "app/web/WebGame.h"

#include <cstdio>

#include "app/web/PageProbe.h"
#include "engine/ContentFiles.h"
#include "engine/World.h"
#include "engine/ApplicationFocus.h"
#include "engine/input/PointerInput.h"
#include "engine/services/AdServiceSystem.h"
#include "platform/web/BrowserLanguage.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/TileThemes.h"
#include "scenes/GameSetup.h"
#include "scenes/RunOptions.h"

namespace tritile {

namespace {

constexpr float kFirstFrame = 1.0f / 60.0f;

// Flattens the themes into one map by sprite key. The text flag belongs to the theme, so it is
// copied to each of its pictures.
platform::CanvasSceneRenderer::TilePictures TilePictures() {
  TileThemes themes;
  themes.LoadFile(engine::ContentFiles::Path("themes.txt").string());
  platform::CanvasSceneRenderer::TilePictures pictures;
  for (const TileThemes::Theme& theme : themes.themes()) {
    for (const TileThemes::Picture& picture : theme.pictures) {
      pictures[TileThemes::SpriteKey(theme, picture)] = {picture.glyphs, theme.textPictures};
    }
  }
  return pictures;
}

}  // namespace

// The seed comes from a temporary BrowserClock because headless_ is declared before clock_, which
// is not yet constructed here.
WebGame::WebGame(std::optional<int> level, bool debug) : headless_(static_cast<std::uint64_t>(platform::BrowserClock().UtcTime() * 1000.0)) {
  if (store_.openingMessage()) std::fprintf(stderr, "tritile: %s\n", store_.openingMessage()->c_str());
  // The game speaks the language the browser asks pages for.
  headless_.device.SetSystemLanguage(platform::BrowserLanguage());
  // Starts from the headless set and replaces four entries with members of this class. Those are
  // declared before world_, so they are destroyed after the world that points to them.
  engine::Services services = headless_.services();
  services.store = &store_;
  services.clock = &clock_;
  services.effects = &effects_;
  services.music = &music_;
  world_ = std::make_unique<engine::World>(services);
  world_->System<engine::AdServiceSystem>(engine::FramePhase::Services);
  world_->Emplace<RunOptions>(RunOptions{debug});
  SetUpGame(*world_);
  world_->LoadScene("HomeScene");
  world_->Step(kFirstFrame);
  if (level) {
    SaveStore save(*world_->services().store);
    save.SetInt(keys::CurrentLevel, *level);
    // The highest level is only ever raised: starting in level 12 with 30 reached keeps 30, while
    // starting in level 40 stores 40.
    if (save.GetInt(keys::HighestLevel) < *level) save.SetInt(keys::HighestLevel, *level);
    world_->LoadScene("GameScene");
    world_->Step(kFirstFrame);
  }
  pointer_ = &world_->System<engine::PointerInput>(engine::FramePhase::Input);
  renderer_ = std::make_unique<platform::CanvasSceneRenderer>(TilePictures());
}

// Defined here, where World is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
WebGame::~WebGame() = default;

void WebGame::Frame(float seconds) {
  world_->Step(seconds);
  // Updated between the step and the drawing, so a change to the plate shows in the same frame.
  saveNotice_.Update(*world_);
  music_.Pump();
  renderer_->Draw(*world_);
}

void WebGame::Press(engine::Vec2 canvasPixel) {
  pointer_->PointerDown(platform::CanvasSceneRenderer::PixelToCanvas(canvasPixel));
}

void WebGame::PointerMove(engine::Vec2 canvasPixel) {
  pointer_->PointerMove(platform::CanvasSceneRenderer::PixelToCanvas(canvasPixel));
}

void WebGame::PointerUp() { pointer_->PointerUp(); }

void WebGame::Wheel(engine::Vec2 canvasPixel, float notches) {
  pointer_->Wheel(platform::CanvasSceneRenderer::PixelToCanvas(canvasPixel), notches);
}

void WebGame::Focus(bool hasFocus) { engine::ApplicationFocus::Of(*world_).Report(hasFocus); }
std::string WebGame::Probe() { return PageProbe::Describe(*world_, store_.openingMessage()); }

}  // namespace tritile
