#include "app/game/ScreenshotSession.h"

#include <cmath>

#include "app/game/GameWorld.h"
#include "platform/sqlite/SqliteStore.h"

namespace tritile {

std::unique_ptr<ScreenshotSession> ScreenshotSession::Create(const LaunchOptions& options, std::string& error) {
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
  auto frames = static_cast<int>(std::lround(options_.afterSeconds / kFrameSeconds));
  for (int i = 0; i < frames; ++i) Step();
  Draw();
}

void ScreenshotSession::Draw() { renderer_->Draw(*world_, canvas_->letterbox()); }

}  // namespace tritile
