/*
 * Runs the play clock of an effect: Play resets it, Update advances it and either wraps or ends
 * it, and disabling the component stops it.
 */
#include "engine/ui/ParticleEffect.h"

#include <cmath>

#include <nlohmann/json.hpp>


namespace engine {

void ParticleEffect::Play() {
  playing_ = true;
  time_ = 0.0f;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::OnEnable() {
  if (playOnEnable_) Play();
}

void ParticleEffect::OnDisable() { Stop(); }

void ParticleEffect::Update(float dt) {
  if (!playing_) return;
  time_ += dt;
  if (time_ < duration_) return;
  if (looping_ && duration_ > 0.0f) {
    // The overshoot carries into the next cycle: 2.25 seconds with a duration of 1 becomes 0.25. A
    // zero duration must not get here, as fmod would give NaN.
    time_ = std::fmod(time_, duration_);
  } else {
    time_ = duration_ > 0.0f ? duration_ : 0.0f;
    playing_ = false;
  }
}

void ParticleEffect::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["effect"] = effect_;
  fields["isPlaying"] = playing_;
  fields["time"] = time_;
  fields["duration"] = duration_;
  fields["looping"] = looping_;
}

}  // namespace engine
