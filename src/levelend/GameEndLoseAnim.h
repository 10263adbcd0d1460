#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace tritile {

class GameManager;

// The lose panel: its revive buttons (the level's ad flows), the coin
// balance they are paid from, and the close button that restarts the level;
// while a cat gift streak is at stake the first close shows what would be
// lost instead.
class GameEndLoseAnim : public engine::Component {
 public:
  engine::Handle<engine::GameObject> loseContainer;
  // Flags "RestartButtonClicked" and "CloseButtonClicked".
  engine::Handle<engine::Animator> losePanelAnimator;
  // Flag "ContentTilesClose": the content turns to the cat-gift warning.
  engine::Handle<engine::Animator> losePanelContentAnimator;
  engine::Handle<engine::GameObject> contentTilesObj;
  engine::Handle<engine::GameObject> contentCatGiftObj;
  engine::Handle<engine::Text> coinBulletinText;
  engine::Handle<GameManager> gameManagerScript;

  void ShowLosePopup();
  void CloseButtonClicked();
  // A revive closes the panel; the board is played on.
  void CloseForRevive();
  void PopupEndAnimEvent();
  void AnimEndEventGameLose();
  void SetCoinBulletin();
  bool isShowing2ndContent() const { return isShowing2ndContent_; }

  std::string TypeName() const override { return "GameEndLoseAnim"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool isShowing2ndContent_ = false;
  // A close was asked for and its end has not come yet.
  bool closing_ = false;
  bool restarting_ = false;
};

}  // namespace tritile
