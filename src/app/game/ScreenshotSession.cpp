#include "app/game/ScreenshotSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/game/GameWorld.h"
#include "engine/ContentFiles.h"
#include "platform/sqlite/SqliteStore.h"

namespace tritile {

std::unique_ptr<ScreenshotSession> ScreenshotSession::Create(const LaunchOptions& options, std::string& error) {
  // Without its folder every data file would be reported missing one by one.
  const std::filesystem::path content = engine::ContentFiles::Root();
  std::error_code folderError;
  if (!std::filesystem::is_directory(content, folderError)) {
    error = "the data folder " + content.string() + " does not exist" +
            (std::getenv("TRITILE_DATA_DIR") ? " (named by TRITILE_DATA_DIR)" : "");
    return nullptr;
  }
  std::unique_ptr<ScreenshotSession> s(new ScreenshotSession());
  s->options_ = options;
  s->canvas_ = platform::OffscreenCanvas::Create(static_cast<int>(engine::World::kCanvasWidth),
                                               static_cast<int>(engine::World::kCanvasHeight), error);
  if (!s->canvas_) return nullptr;
  s->renderer_ = std::make_unique<platform::SceneRenderer>(s->canvas_->renderer(), platform::FontSet::System());
  s->renderer_->SetTilePictures(GameWorld::TilePictures());
  s->headless_ = std::make_unique<platform::HeadlessServices>(options.seed.value_or(1));
  engine::Services services = s->headless_->services();
  if (options.offline) s->headless_->device.SetInternetReachable(false);
  if (options.dataDir) {
    auto opened = platform::SqliteStore::OpenInDirectory(*options.dataDir);
    s->store_ = std::move(opened.store);
    services.store = s->store_.get();
    if (opened.message) s->headless_->log.WriteLine(*opened.message);
  }
  s->world_ = std::make_unique<engine::World>(services);
  error = GameWorld::Prepare(*s->world_, options, kFrameSeconds);
  if (!error.empty()) return nullptr;
  return s;
}

ScreenshotSession::~ScreenshotSession() {
  // Components may still write to the store on their way out.
  world_.reset();
  if (store_) store_->Commit();
}

void ScreenshotSession::Step() {
  headless_->clock.Advance(kFrameSeconds);
  world_->Step(kFrameSeconds);
  renderer_->Advance(*world_, kFrameSeconds);
}

void ScreenshotSession::Run() {
  // At least one frame, as in the window, which steps before it draws: the
  // scene's components have started, and the first picture is the one a
  // player sees first ("Lv. 12" on the start button, not its placeholder).
  auto frames = std::max(1, static_cast<int>(std::lround(options_.afterSeconds / kFrameSeconds)));
  for (int i = 0; i < frames; ++i) Step();
  Draw();
}

std::vector<std::string> ScreenshotSession::ErrorLines() const {
  std::vector<std::string> errors;
  for (const std::string& line : headless_->log.lines()) {
    if (line.starts_with("[Error] ")) errors.push_back(line);
  }
  return errors;
}

void ScreenshotSession::Draw() { renderer_->Draw(*world_, canvas_->letterbox()); }

}  // namespace tritile
