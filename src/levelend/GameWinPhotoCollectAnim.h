#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ParticleEffect.h"

namespace tritile {

class GameEndAnim;

// The photo popup of the win panel: when its clip ends, the photo-wall
// button lights up and the sequence goes on.
class GameWinPhotoCollectAnim : public engine::Component {
 public:
  // How long the popup shows the photo before it flies to its button.
  static constexpr float kShowSeconds = 1.6f;

  engine::Handle<engine::Animator> btnAnimator;
  engine::Handle<engine::ParticleEffect> btnParticle;
  engine::Handle<GameEndAnim> gameEndAnimScript;

  void PhotoCollectPopupEndAnimEvent();
  // The popup's clip: it grows in, holds, and ends with the event.
  static std::shared_ptr<const engine::AnimatorController> Controller();

  std::string TypeName() const override { return "GameWinPhotoCollectAnim"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool ended_ = false;
};

}  // namespace tritile
