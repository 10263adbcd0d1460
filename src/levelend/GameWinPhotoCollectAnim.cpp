/*
 * Ends the photo popup once per opening and hands control back to the win sequence. Enabling it
 * arms a fallback timer, the clip built in Controller() fires the same ending by event name, and
 * ended_ lets only the first through.
 */
#include "levelend/GameWinPhotoCollectAnim.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "level/LevelSounds.h"
#include "levelend/GameEndAnim.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

void GameWinPhotoCollectAnim::Awake() {
  On("PhotoCollectPopupEndAnimEvent", [this] { PhotoCollectPopupEndAnimEvent(); });
}

void GameWinPhotoCollectAnim::Start() {
  CheckWired({{"btnAnimator", bool(btnAnimator)}, {"gameEndAnimScript", bool(gameEndAnimScript)}});
}

void GameWinPhotoCollectAnim::OnEnable() {
  ended_ = false;
  // The sequence waits for this popup: should its clip never end, it still
  // goes on a little later.
  Invoke([this] { PhotoCollectPopupEndAnimEvent(); }, kShowSeconds + 0.5f);
}

void GameWinPhotoCollectAnim::PhotoCollectPopupEndAnimEvent() {
  if (ended_) return;
  ended_ = true;
  PlayLevelSound(world(), sounds::reachGoal);
  if (btnAnimator) btnAnimator->SetEnabled(true);
  if (btnParticle) btnParticle->Play();
  if (gameEndAnimScript) gameEndAnimScript->PhotoAnimEventEnd();
  // Hiding comes last, once the button and the sequence have been served.
  gameObject().SetActive(false);
}

std::shared_ptr<const engine::AnimatorController> GameWinPhotoCollectAnim::Controller() {
  // Built on the first call and shared by every later one.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("PhotoCollect");
    auto show = std::make_shared<engine::AnimationClip>("PhotoCollectShow", kShowSeconds);
    for (auto axis : {engine::AnimatedProperty::ScaleX, engine::AnimatedProperty::ScaleY}) {
      // Grows from 0.3 past full size to 1.08, settles at 1.0 by 0.35 seconds, holds until 1.3 and
      // shrinks back to 0.3 at 1.6.
      show->AddTrack("Panel", axis,
                     {{0, 0.3f}, {0.25f, 1.08f}, {0.35f, 1.0f}, {kShowSeconds - 0.3f, 1.0f}, {kShowSeconds, 0.3f}});
    }
    // The name must match the one registered in Awake, or only the timer ends the popup.
    show->AddEvent(kShowSeconds, "PhotoCollectPopupEndAnimEvent");
    c->AddState("Show", show);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

}  // namespace tritile
