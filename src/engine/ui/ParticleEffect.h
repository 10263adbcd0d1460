#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// Whether an effect (sparkles, confetti) is emitting, and for how long. The
// effect key names the look; the renderer owns the particles themselves and
// may let live ones finish after a stop. A one-shot effect stops by itself
// after `duration` seconds of game time; a looping one plays until stopped.
// Deactivating the object stops it.
class ParticleEffect : public Component {
 public:
  ParticleEffect() = default;
  explicit ParticleEffect(std::string effect) : effect_(std::move(effect)) {}

  const std::string& effect() const { return effect_; }
  void SetEffect(std::string effect) { effect_ = std::move(effect); }
  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool looping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  // Start playing whenever the component becomes active and enabled.
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

  // Starts (or restarts) from time 0.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the current cycle.
  float time() const { return time_; }

  std::string TypeName() const override { return "ParticleEffect"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  std::string effect_;
  float duration_ = 1.0f;
  bool looping_ = false;
  bool playOnEnable_ = false;
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace engine
