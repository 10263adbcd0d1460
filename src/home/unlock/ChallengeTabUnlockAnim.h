#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace tritile {

class HomeStateControl;

// The challenge tab opening after the first new theme: a spotlight falls on
// the locked tab ("spotlight"), then the lock comes off ("reachGoal") and
// the step ends. The events run in that order on timers of game time.
class ChallengeTabUnlockAnim : public engine::Component {
 public:
  static constexpr float kSpotlightSeconds = 1.2f;
  static constexpr float kUnlockSeconds = 0.6f;

  engine::Handle<engine::GameObject> spotlight;
  engine::Handle<engine::GameObject> lockedLook;
  engine::Handle<HomeStateControl> stateControl;

  // Plays the whole unlock; without the spotlight the lock simply comes off
  // and the step ends at once.
  void Play();

  void PlaySpotlightSFXAnimEvent();
  void SpotlightAnimEnd();
  void PlayChallengeTabUnlockSFX();
  void ChallengeUnlockStateEnd();

  std::string TypeName() const override { return "ChallengeTabUnlockAnim"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  bool playing_ = false;
};

}  // namespace tritile
