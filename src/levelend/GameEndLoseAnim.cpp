/*
 * Runs the lose panel on three flags that OnEnable clears whenever the panel is enabled. Leaving
 * it takes two halves: a request (CloseButtonClicked or CloseForRevive) raises a flag and an
 * animator bool, then an ending (AnimEndEventGameLose or PopupEndAnimEvent) hides the container.
 * The ending comes from an event or from the fallback timer; the first to arrive clears the flag,
 * so the second finds nothing to do. A request returns while either flag is up, so a restart and a
 * revive cannot overlap.
 */
#include "levelend/GameEndLoseAnim.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/CatGiftRun.h"
#include "level/GameManager.h"
#include "level/LevelSounds.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

void GameEndLoseAnim::Awake() {
  On("PopupEndAnimEvent", [this] { PopupEndAnimEvent(); });
  On("AnimEndEventGameLose", [this] { AnimEndEventGameLose(); });
}

void GameEndLoseAnim::Start() {
  CheckWired({{"loseContainer", bool(loseContainer)},
              {"losePanelAnimator", bool(losePanelAnimator)},
              {"contentTilesObj", bool(contentTilesObj)},
              {"contentCatGiftObj", bool(contentCatGiftObj)},
              {"coinBulletinText", bool(coinBulletinText)},
              {"gameManagerScript", bool(gameManagerScript)}});
  SetCoinBulletin();
}

void GameEndLoseAnim::OnEnable() {
  isShowing2ndContent_ = false;
  closing_ = false;
  restarting_ = false;
  // Nothing else in this class lowers these bools, so without this the last close would still be
  // set at the next opening.
  if (losePanelAnimator) {
    losePanelAnimator->SetBool("RestartButtonClicked", false);
    losePanelAnimator->SetBool("CloseButtonClicked", false);
  }
  if (losePanelContentAnimator) losePanelContentAnimator->SetBool("ContentTilesClose", false);
  if (contentTilesObj) contentTilesObj->SetActive(true);
  if (contentCatGiftObj) contentCatGiftObj->SetActive(false);
  SetCoinBulletin();
}

void GameEndLoseAnim::ShowLosePopup() {
  if (loseContainer) loseContainer->SetActive(true);
}

// Shows a snapshot of the saved balance: coins that change while the panel is open appear only
// after another call.
void GameEndLoseAnim::SetCoinBulletin() {
  if (coinBulletinText) coinBulletinText->SetText(std::to_string(world().Get<SaveStore>()->GetInt(keys::Coins)));
}

void GameEndLoseAnim::CloseButtonClicked() {
  if (closing_ || restarting_) return;
  PlayLevelSound(world(), sounds::button);
  CatGiftRun& gift = *world().Get<CatGiftRun>();
  // With a catGiftLevel of 3, the first click swaps the content and returns with the 3 kept; the
  // second sets it to 0 and restarts. At 0 the first click restarts.
  if (gift.catGiftLevel > 0 && !isShowing2ndContent_) {
    if (losePanelContentAnimator) losePanelContentAnimator->SetBool("ContentTilesClose", true);
    if (contentTilesObj) contentTilesObj->SetActive(false);
    if (contentCatGiftObj) contentCatGiftObj->SetActive(true);
    isShowing2ndContent_ = true;
    return;
  }
  if (gift.catGiftLevel > 0) gift.catGiftLevel = 0;
  restarting_ = true;
  if (losePanelAnimator) losePanelAnimator->SetBool("RestartButtonClicked", true);
  Invoke([this] { AnimEndEventGameLose(); }, PopupClips::kCloseFallbackSeconds);
}

void GameEndLoseAnim::AnimEndEventGameLose() {
  // Lets one request reload the level once, although both the event and the timer call this.
  if (!restarting_) return;
  restarting_ = false;
  if (loseContainer) loseContainer->SetActive(false);
  if (gameManagerScript) gameManagerScript->ReloadCurrentLevel();
}

void GameEndLoseAnim::CloseForRevive() {
  if (closing_ || restarting_) return;
  closing_ = true;
  if (losePanelAnimator) losePanelAnimator->SetBool("CloseButtonClicked", true);
  // The board waits under this panel: it must go even if its clip's end
  // never comes.
  Invoke([this] { PopupEndAnimEvent(); }, PopupClips::kCloseFallbackSeconds);
}

void GameEndLoseAnim::PopupEndAnimEvent() {
  if (!closing_) return;
  closing_ = false;
  if (contentCatGiftObj) contentCatGiftObj->SetActive(false);
  if (loseContainer) loseContainer->SetActive(false);
}

void GameEndLoseAnim::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["shown"] = loseContainer && loseContainer->activeSelf();
  fields["isShowing2ndContent"] = isShowing2ndContent_;
  fields["coins"] = coinBulletinText ? coinBulletinText->text() : std::string();
}

}  // namespace tritile
