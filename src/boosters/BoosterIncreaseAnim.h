#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"

namespace tritile {

class SpecialButtons;

// Boosters given during play (a watched booster video, a gift) arrive with
// a show on the booster row: the button pops, sparkles, and a "+n" rises
// from it and fades while its stock number grows.
class BoosterIncreaseAnim : public engine::Component {
 public:
  static constexpr float kIncreaseSeconds = 0.9f;
  // Where the "+n" starts above the button's centre, and how far it rises.
  static constexpr float kGainStartY = 60.0f;
  static constexpr float kGainRise = 110.0f;

  engine::Handle<SpecialButtons> speicalButtonsScript;
  // By booster type (undo, hint, shuffle): the button's animator (trigger
  // "BoosterIncrease"), its sparkle and its "+n" label ("Gain").
  std::array<engine::Handle<engine::Animator>, 3> increaseAnims;
  std::array<engine::Handle<engine::ParticleEffect>, 3> increaseParticles;
  std::array<engine::Handle<engine::Text>, 3> gainTexts;

  void IncreaseBoosterWithAnim(BoosterType type, int howMany);

  // The clip of one booster button: at rest the "+n" is invisible.
  static std::shared_ptr<const engine::AnimatorController> Controller();

  std::string TypeName() const override { return "BoosterIncreaseAnim"; }

 protected:
  void Start() override;
};

}  // namespace tritile
