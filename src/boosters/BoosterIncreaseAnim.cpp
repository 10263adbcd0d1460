/*
 * Plays the show for gained boosters and adds them to the stock. IncreaseBoosterWithAnim uses the
 * booster type as the index into the label, animator and particle arrays, and its trigger starts
 * the clip that Controller defines.
 */
#include "boosters/BoosterIncreaseAnim.h"

#include <string>

#include "boosters/SpecialButtons.h"
#include "engine/animation/AnimationClip.h"

namespace tritile {

using engine::AnimatedProperty;
using engine::AnimationClip;

void BoosterIncreaseAnim::Start() {
  CheckWired({{"speicalButtonsScript", bool(speicalButtonsScript)},
              {"increaseAnims", increaseAnims[0] && increaseAnims[1] && increaseAnims[2]}});
}

void BoosterIncreaseAnim::IncreaseBoosterWithAnim(BoosterType type, int howMany) {
  const auto index = static_cast<std::size_t>(type);
  // A type beyond the three slots does nothing, not even adding stock.
  if (index >= increaseAnims.size()) return;
  if (gainTexts[index]) gainTexts[index]->SetText("+" + std::to_string(howMany));
  if (increaseAnims[index]) increaseAnims[index]->SetTrigger("BoosterIncrease");
  if (increaseParticles[index]) increaseParticles[index]->Play();
  // Missing show parts are skipped one by one, so the stock still grows without them.
  if (speicalButtonsScript) speicalButtonsScript->AddBoosterCount(type, howMany);
}

// Built once, on the first call, and then shared by all callers.
std::shared_ptr<const engine::AnimatorController> BoosterIncreaseAnim::Controller() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("BoosterIncrease");
    c->AddTrigger("BoosterIncrease");
    auto rest = std::make_shared<AnimationClip>("BoosterRest", 0.1f, true);
    rest->AddTrack("Gain", AnimatedProperty::Alpha, {{0, 0}});
    auto increase = std::make_shared<AnimationClip>("BoosterIncrease", kIncreaseSeconds);
    for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
      increase->AddTrack("", axis, {{0, 1.0f}, {0.15f, 1.3f}, {0.4f, 1.0f}});
    }
    // The label rises from 60 to 170 over the clip.
    increase->AddTrack("Gain", AnimatedProperty::PositionY,
                       {{0, kGainStartY}, {kIncreaseSeconds, kGainStartY + kGainRise}});
    // Fully visible from 0.1 s to 0.54 s, then fades out by 0.9 s, matching the invisible label at
    // rest.
    increase->AddTrack("Gain", AnimatedProperty::Alpha,
                       {{0, 0}, {0.1f, 1}, {kIncreaseSeconds * 0.6f, 1}, {kIncreaseSeconds, 0}});
    c->AddState("Rest", rest);
    c->AddState("Increase", increase);
    c->AddAnyStateTransition("Increase").WhenTrigger("BoosterIncrease");
    c->AddTransition("Increase", "Rest").AfterClipEnds();
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

}  // namespace tritile
