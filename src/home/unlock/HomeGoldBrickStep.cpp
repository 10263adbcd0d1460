/*
 * Adds the won level's brick gain to the saved stage count after two chained timers, then ends the
 * home step. A missing run object or a gain of zero or less skips the timers and leaves the save
 * untouched.
 */
#include "home/unlock/HomeGoldBrickStep.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/HomeStateControl.h"
#include "level/GoldBrickRun.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void HomeGoldBrickStep::RunGoldBrickAnims(float delay) {
  const GoldBrickRun* run = world().Get<GoldBrickRun>();
  const int gain = run ? run->goldBrickLevelGain : 0;
  if (gain <= 0) {
    EndStep();
    return;
  }
  Invoke([this, gain] {
    SoundManager::PlaySound(world(), sounds::goldBrickPop);
    // Lands 0.8 + 0.8 = 1.6 s after the pop sound; with a delay of 0.5 the save happens 2.1 s
    // after the call. The gain is captured up front, so later changes to the run don't alter it.
    Invoke([this, gain] { BricksLanded(gain); }, kShowSeconds + kFlightSeconds);
  }, delay > 0 ? delay : 0);
}

void HomeGoldBrickStep::BricksLanded(int gain) {
  SoundManager::PlaySound(world(), sounds::reachGoal);
  if (SaveStore* save = world().Get<SaveStore>()) {
    save->SetInt(keys::GoldBrickStageCount, save->GetInt(keys::GoldBrickStageCount) + gain);
  }
  landed_ += gain;
  EndStep();
}

void HomeGoldBrickStep::EndStep() {
  if (stateControl) stateControl->EndCurrentStep();
}

void HomeGoldBrickStep::DescribeFields(nlohmann::ordered_json& fields) const { fields["landed"] = landed_; }

}  // namespace tritile
