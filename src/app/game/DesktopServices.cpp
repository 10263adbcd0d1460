/*
 * Opens the save and the sound card, and lends the game plain pointers to objects owned here.
 * Without a sound device the recording players stand in, and the per-frame calls do nothing.
 */
#include "app/game/DesktopServices.h"

#include <cstdio>

namespace tritile {

DesktopServices::DesktopServices(const std::filesystem::path& dataDir, std::uint64_t seed)
    : random_(seed),
      analytics_((dataDir / "analytics.jsonl").string()),
      log_((dataDir / "tritile.log").string(), false) {
  auto opened = platform::SqliteStore::OpenInDirectory(dataDir);
  store_ = std::move(opened.store);
  storeMessage_ = opened.message;
  if (storeMessage_) log_.WriteLine(*storeMessage_);
  audio_ = platform::SdlAudio::Open(audioError_);
  if (audio_) {
    // Until the first frame is on the screen (FirstFramePresented).
    audio_->clips().PauseRendering();
    sdlEffects_ = std::make_unique<platform::SdlEffectsPlayer>(*audio_);
    sdlMusic_ = std::make_unique<platform::SdlMusicPlayer>(*audio_);
  } else {
    log_.WriteLine("[Sound] no sound device, playing silently: " + audioError_);
  }
}

DesktopServices::~DesktopServices() {
  // The players were built on the audio object, so they go before it. Sound is shut down before
  // the save is committed.
  sdlMusic_.reset();
  sdlEffects_.reset();
  audio_.reset();
  if (!store_) return;
  store_->Commit();
  // A destructor cannot return a failure, so it is reported on standard error.
  if (auto failure = store_->CommitFailure()) {
    std::fprintf(stderr, "tritile: the last progress could not be saved (%s)\n", failure->c_str());
  }
}

engine::Services DesktopServices::services() {
  engine::Services s;
  s.store = store_.get();
  s.random = &random_;
  s.clock = &clock_;
  s.device = &device_;
  // The cast gives both branches one pointer type. The choice was settled in the constructor, so
  // repeated calls return the same players.
  s.effects = sdlEffects_ ? static_cast<engine::EffectsPlayer*>(sdlEffects_.get()) : &silentEffects_;
  s.music = sdlMusic_ ? static_cast<engine::MusicPlayer*>(sdlMusic_.get()) : &silentMusic_;
  s.ads = &ads_;
  s.analytics = &analytics_;
  s.uris = &uris_;
  s.log = &log_;
  return s;
}

void DesktopServices::FirstFramePresented() {
  if (audio_) audio_->clips().ResumeRendering();
}

void DesktopServices::Pump() {
  if (sdlMusic_) sdlMusic_->Pump();
}

}  // namespace tritile
