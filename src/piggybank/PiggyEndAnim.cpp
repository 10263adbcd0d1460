/*
 * Clears CoinHit when the hit clip's end event arrives, using its own object's Animator if none is
 * wired.
 */
#include "piggybank/PiggyEndAnim.h"

#include "engine/GameObject.h"

namespace tritile {

void PiggyEndAnim::Awake() {
  if (!piggyAnimator) piggyAnimator = gameObject().GetComponent<engine::Animator>();
  On("PiggyHitEndAnimEvent", [this] { PiggyHitEndAnimEvent(); });
}

void PiggyEndAnim::PiggyHitEndAnimEvent() {
  if (piggyAnimator) piggyAnimator->SetBool("CoinHit", false);
}

}  // namespace tritile
