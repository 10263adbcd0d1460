#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/services/EffectsPlayer.h"

namespace tritile::platform {

// A silent effects player that remembers what it was asked to play, so that
// tests can hear the game without a sound card. It keeps the latest
// kKeptRecords one-shots and stopped loops (up to twice as many), and every
// loop still playing, so a long run does not grow.
class RecordingEffectsPlayer final : public engine::EffectsPlayer {
 public:
  static constexpr std::size_t kKeptRecords = 1024;

  struct Loop {
    int id = 0;
    std::string clip;
    bool playing = true;
  };

  void PlayOneShot(std::string_view clipPath) override;
  int StartLoop(std::string_view clipPath) override;
  void StopLoop(int loopId) override;
  void StopAll() override;
  void SetVolume(float volume) override { volume_ = volume; }
  void SetMuted(bool muted) override { muted_ = muted; }

  // The one-shots kept, in call order, also those since silenced by StopAll.
  const std::vector<std::string>& oneShots() const { return oneShots_; }
  // The loops kept (every one still playing), in start order.
  const std::vector<Loop>& loops() const { return loops_; }
  // The clips of the loops still playing, in start order.
  std::vector<std::string> PlayingLoops() const;
  int stopAllCount() const { return stopAllCount_; }
  float volume() const { return volume_; }
  bool muted() const { return muted_; }
  // Forgets the record (not the volume or mute), e.g. between test steps.
  void ClearRecord();

 private:
  std::vector<std::string> oneShots_;
  std::vector<Loop> loops_;
  int nextLoopId_ = 1;
  int stopAllCount_ = 0;
  float volume_ = 1.0f;
  bool muted_ = false;
};

}  // namespace tritile::platform
