#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Services.h"
#include "platform/headless/DemoAdService.h"
#include "platform/headless/FileAnalyticsBridge.h"
#include "platform/headless/FileDebugLog.h"
#include "platform/headless/RecordingEffectsPlayer.h"
#include "platform/headless/RecordingMusicPlayer.h"
#include "platform/headless/SeededRandom.h"
#include "platform/posix/LinuxDevice.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/XdgUriOpener.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEffectsPlayer.h"
#include "platform/sdl/SdlMusicPlayer.h"
#include "platform/sqlite/SqliteStore.h"

namespace tritile {

// The services of the game on the desktop: the save file, log and
// analytics lines in the data folder, the machine's clock and device, the
// sound card (or silence when it cannot open), the demo ads and xdg-open.
// Construct after SDL has started; keep it alive longer than the world.
class DesktopServices {
 public:
  DesktopServices(const std::filesystem::path& dataDir, std::uint64_t seed);
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;
  ~DesktopServices();

  engine::Services services();
  // The device answers "no network" from now on (--offline).
  void ForceOffline() { device_.ForceOffline(); }
  // Starts songs that finished rendering; once a frame.
  void Pump();
  // Songs and effects render in the background from now on; before, they
  // would take the CPU the first frame needs (effects played meanwhile
  // render on the spot).
  void FirstFramePresented();
  // What the player should hear about: a save file moved aside, no sound.
  const std::optional<std::string>& storeMessage() const { return storeMessage_; }
  const std::string& audioError() const { return audioError_; }
  // False when the save runs in memory only: nothing of this run is kept.
  bool keepsProgress() const { return store_ && !store_->File().empty(); }

 private:
  std::unique_ptr<platform::SqliteStore> store_;
  std::optional<std::string> storeMessage_;
  platform::SeededRandom random_;
  platform::SystemClock clock_;
  platform::LinuxDevice device_;
  std::unique_ptr<platform::SdlAudio> audio_;
  std::string audioError_;
  std::unique_ptr<platform::SdlEffectsPlayer> sdlEffects_;
  std::unique_ptr<platform::SdlMusicPlayer> sdlMusic_;
  platform::RecordingEffectsPlayer silentEffects_;
  platform::RecordingMusicPlayer silentMusic_;
  platform::DemoAdService ads_{device_};
  platform::FileAnalyticsBridge analytics_;
  platform::XdgUriOpener uris_;
  platform::FileDebugLog log_;
};

}  // namespace tritile
