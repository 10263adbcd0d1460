#include "scenes/home/HomeLuckyWheelBuilder.h"

#include "engine/World.h"
#include "home/HomeManager.h"
#include "scenes/LuckyWheelBuilder.h"
#include "wheel/FreeSpinOfTheDay.h"

namespace tritile {

void BuildHomeLuckyWheel(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  LuckyWheelPopup made = BuildLuckyWheelPopup(kit, canvas, LuckyWheelScene::home);
  if (auto* home = controller.GetComponent<HomeManager>()) made.wheel->homeManagerScript = *home;
  engine::GameObject& popup = made.wheel->gameObject();
  auto& freeSpin = popup.AddComponent<FreeSpinOfTheDay>();
  freeSpin.luckyWheelScript = made.wheel;
  freeSpin.spinButton = made.spinButton;
  // The spin goes through the free spin of the opening, never straight to
  // the wheel.
  made.spinButton->RemoveAllListeners();
  made.spinButton->AddListener([handle = engine::Handle<FreeSpinOfTheDay>(freeSpin)] {
    if (handle) handle->FreeSpinBtnClicked();
  });
  made.spinButton->gameObject().SetTag(FreeSpinOfTheDay::kFlowTag);
  made.closeButton->gameObject().SetTag(FreeSpinOfTheDay::kFlowTag);
  // The won reward's claim closes the popup too.
  if (engine::GameObject* claim = popup.Find("Panel/RewardPopup/Plate/ClaimButton")) {
    claim->SetTag(FreeSpinOfTheDay::kFlowTag);
  }
}

}  // namespace tritile
