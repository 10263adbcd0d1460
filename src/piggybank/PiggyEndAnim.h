#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"

namespace tritile {

// On the bank's picture, the receiver of its hit animation: at its end the
// bank is ready to be hit again.
class PiggyEndAnim : public engine::Component {
 public:
  engine::Handle<engine::Animator> piggyAnimator;

  void PiggyHitEndAnimEvent();

  std::string TypeName() const override { return "PiggyEndAnim"; }

 protected:
  void Awake() override;
};

}  // namespace tritile
