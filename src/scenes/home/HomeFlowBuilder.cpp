#include "scenes/home/HomeFlowBuilder.h"

#include "ads/AdmobCrossSceneManager.h"
#include "dailyreward/DailyReward.h"
#include "engine/World.h"
#include "engine/ui/Modal.h"
#include "home/HomeManager.h"
#include "home/HomeStateControl.h"
#include "home/unlock/ChallengeTabUnlockAnim.h"
#include "home/unlock/HomeGoldBrickStep.h"
#include "home/unlock/UnlockPopupManager.h"
#include "presentation/localization/Languages.h"
#include "presentation/tips/TipBanner.h"
#include "scenes/home/HomeFlowPopupsBuilder.h"

namespace tritile {
namespace {

template <typename T>
T* ComponentAt(engine::World& world, const char* path) {
  engine::GameObject* object = world.Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

// Covers the home page while a step of the sequence runs: clear, but it
// takes every press meant for the page beneath. The popups lie above it.
engine::GameObject& BuildScreenMask(SceneKit& kit, engine::GameObject& canvas) {
  engine::Image& mask = kit.Image("HomeSceneAnimScreenMask", canvas, "ui/backdrop", {0, 0},
                                  {engine::World::kCanvasWidth, engine::World::kCanvasHeight}, true);
  mask.SetColor({0, 0, 0, 0});
  mask.gameObject().AddComponent<engine::Modal>();
  mask.gameObject().SetActive(false);
  return mask.gameObject();
}

}  // namespace

void BuildHomeFlow(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  engine::World& world = canvas.world();
  auto& state = controller.AddComponent<HomeStateControl>();
  auto& popups = controller.AddComponent<UnlockPopupManager>();
  auto& bricks = controller.AddComponent<HomeGoldBrickStep>();
  auto& challengeTab = controller.AddComponent<ChallengeTabUnlockAnim>();
  AdmobCrossSceneManager* cross = controller.GetComponent<AdmobCrossSceneManager>();

  state.homeSceneAnimScreenMask = BuildScreenMask(kit, canvas);
  state.unlockPopupManager = popups;
  state.goldBrickSlider = bricks;
  state.challengeTabUnlock = challengeTab;
  if (auto* daily = controller.GetComponent<DailyReward>()) state.dailyReward = *daily;
  bricks.stateControl = state;

  // The challenge tab of the navigator; a scene without it skips the
  // spotlight and only saves the unlock.
  challengeTab.stateControl = state;
  if (engine::GameObject* spotlight = world.Find("Canvas/Navigator/ChallengeTab/Spotlight")) challengeTab.spotlight = *spotlight;
  if (engine::GameObject* locked = world.Find("Canvas/Navigator/ChallengeTab/Locked")) challengeTab.lockedLook = *locked;

  popups.stateControl = state;
  if (auto* languages = ComponentAt<Languages>(world, "Canvas/Languages")) popups.languages = *languages;
  if (engine::GameObject* balloon = world.Find("Canvas/HomePage/Balloon")) popups.balloonCat = *balloon;
  // The curtain over the jigsaw comes with its own popup; until then the
  // jigsaw levels end their step at once (UnlockPopupManager::ShowJigsawPopup).
  popups.unlockRandomCurtain = nullptr;

  if (cross) {
    cross->stateControl = state;
    if (auto* home = controller.GetComponent<HomeManager>()) cross->homeManager = *home;
    engine::Handle<AdmobCrossSceneManager> handle(*cross);
    popups.themeBeingUnlocked = [handle](std::int32_t id) { if (handle) handle->unlockingThemeId = id; };
    popups.bgBeingUnlocked = [handle](std::int32_t id) { if (handle) handle->unlockingBgId = id; };
  }

  BuildHomeFlowPopups(kit, canvas, popups, state, cross);

  // The video buttons' tips ("no network", "loading") go to the scene's
  // one tip banner.
  if (cross) {
    if (auto* tips = ComponentAt<TipBanner>(world, "Canvas/TipBanner")) cross->tipBannerScript = *tips;
  }
}

}  // namespace tritile
