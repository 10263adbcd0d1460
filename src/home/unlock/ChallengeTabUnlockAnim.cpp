/*
 * Plays the challenge tab's unlock as a chain of timed calls: Play shows the spotlight,
 * SpotlightAnimEnd removes the lock, and ChallengeUnlockStateEnd reports the step as finished to
 * the HomeStateControl.
 */
#include "home/unlock/ChallengeTabUnlockAnim.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "home/HomeStateControl.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void ChallengeTabUnlockAnim::Play() {
  if (!spotlight) {
    PlayChallengeTabUnlockSFX();
    ChallengeUnlockStateEnd();
    return;
  }
  playing_ = true;
  spotlight->SetActive(true);
  PlaySpotlightSFXAnimEvent();
  Invoke([this] { SpotlightAnimEnd(); }, kSpotlightSeconds);
}

void ChallengeTabUnlockAnim::PlaySpotlightSFXAnimEvent() { SoundManager::PlaySound(world(), sounds::spotlight); }

void ChallengeTabUnlockAnim::SpotlightAnimEnd() {
  // The tab's own unlock follows the spotlight.
  PlayChallengeTabUnlockSFX();
  // Counted from the end of the spotlight, so the step ends about 1.8 seconds after Play (1.2 +
  // 0.6).
  Invoke([this] { ChallengeUnlockStateEnd(); }, kUnlockSeconds);
}

void ChallengeTabUnlockAnim::PlayChallengeTabUnlockSFX() {
  SoundManager::PlaySound(world(), sounds::reachGoal);
  if (spotlight) spotlight->SetActive(false);
  if (lockedLook) lockedLook->SetActive(false);
}

void ChallengeTabUnlockAnim::ChallengeUnlockStateEnd() {
  playing_ = false;
  // Without this report the state machine would stay in challengeUnlock with its mask up.
  if (stateControl) stateControl->EndCurrentStep();
}

void ChallengeTabUnlockAnim::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["playing"] = playing_;
}

}  // namespace tritile
