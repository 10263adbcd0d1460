/*
 * Runs the close of the onboarding popup in two stages: the button press starts the closing, and
 * the end event hides the popup before the booster row is worked out again.
 */
#include "tutorials/TutorialPopupEndAnim.h"

#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void TutorialPopupEndAnim::CloseButtonClicked() {
  if (closing()) return;
  SoundManager::PlaySound(world(), sounds::button);
  StartClosing();
  const SaveStore* save = world().Get<SaveStore>();
  // The step is saved when a tutorial is scheduled, so while the first one is on screen it already
  // reads 1.
  if (save && save->GetInt(keys::ShowedTutorial) == 1) {
    if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) sdk->CallSendAppsFlyerEvent("af_tutorial_1_ok");
  }
}

void TutorialPopupEndAnim::PopupEndAnimEvent() {
  if (!TakeEnd()) return;
  if (engine::GameObject* whole = PopupObject()) whole->SetActive(false);
  if (speicalButtonsScript) speicalButtonsScript->InitBoostersStates();
}

}  // namespace tritile
