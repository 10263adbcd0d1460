#include "home/PhotoWallNotice.h"

#include "engine/World.h"
#include "home/HomeRun.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void PhotoWallNotice::Start() {
  CheckWired({{"noticePopup", bool(noticePopup)}});
  HomeRun* run = world().Get<HomeRun>();
  if (!run || run->homeScenePageID != HomeRun::photoWallPage) return;
  // The page asked for is the home page under the wall: once the notice
  // has been read, a later start of the scene opens the plain home page.
  run->homeScenePageID = HomeRun::mainPage;
  SoundManager::PlaySound(world(), sounds::popupOpen);
  if (noticePopup) noticePopup->SetActive(true);
}

void PhotoWallNotice::CloseButtonClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  if (noticePopup) noticePopup->SetActive(false);
}

}  // namespace tritile
