#pragma once

namespace engine {

class KeyValueStore;
class RandomSource;
class Clock;
class Device;
class EffectsPlayer;
class MusicPlayer;
class AdService;
class AnalyticsBridge;
class UriOpener;
class DebugLog;

// The platform services a world runs on. The world does not own them: the
// program (or a test) that creates the world keeps them alive longer than
// the world. Every pointer must be set before the world's first frame.
struct Services {
  KeyValueStore* store = nullptr;
  RandomSource* random = nullptr;
  Clock* clock = nullptr;
  Device* device = nullptr;
  EffectsPlayer* effects = nullptr;
  MusicPlayer* music = nullptr;
  AdService* ads = nullptr;
  AnalyticsBridge* analytics = nullptr;
  UriOpener* uris = nullptr;
  DebugLog* log = nullptr;
};

}  // namespace engine
