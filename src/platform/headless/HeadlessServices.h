#pragma once

#include <cstdint>

#include "engine/Services.h"
#include "platform/headless/DemoAdService.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/FakeDevice.h"
#include "platform/headless/MemoryDebugLog.h"
#include "platform/headless/MemoryStore.h"
#include "platform/headless/RecordingAnalyticsBridge.h"
#include "platform/headless/RecordingEffectsPlayer.h"
#include "platform/headless/RecordingMusicPlayer.h"
#include "platform/headless/RecordingUriOpener.h"
#include "platform/headless/SeededRandom.h"

namespace tritile::platform {

// One of each headless service, for a test or the headless driver: nothing
// touches a disk, a network, a sound card or the machine's clock, and every
// run with the same seed goes the same way. The members are public so that
// a test can set the clock, cut the network or read what was played; the
// ad service follows the device's internet switch.
//
// The bundle must outlive every world built on services(); it does not move.
class HeadlessServices {
 public:
  explicit HeadlessServices(std::uint64_t seed) : random(seed) {}
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  engine::Services services();
  // Forgets the sounds, songs and analytics records played so far, which a
  // long run would otherwise keep growing.
  void ClearPlayRecords();

  MemoryStore store;
  SeededRandom random;
  FakeClock clock;
  FakeDevice device;
  RecordingEffectsPlayer effects;
  RecordingMusicPlayer music;
  DemoAdService ads{device};
  RecordingAnalyticsBridge analytics;
  RecordingUriOpener uris;
  MemoryDebugLog log;
};

}  // namespace tritile::platform
