#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tritile {

class GameEndAnim;
class GameEndLoseAnim;
class Languages;
class RatingPopup;
class Timer;
class UnlockSlotPopup;

// Opens the end panels of a main level: the win panel with its coins paid
// at once and the win's analytics sent, or the lose panel.
class GameUnlockPopupManager : public engine::Component {
 public:
  engine::Handle<Timer> timerScript;
  engine::Handle<engine::GameObject> winContainer;
  engine::Handle<engine::GameObject> star1NoEffect, star2NoEffect, star3NoEffect;
  engine::Handle<engine::Text> gameWinRewardCoins;
  engine::Handle<engine::Slider> gameWinRewardStarsSlider;
  engine::Handle<engine::Text> gameWinRewardStarsSliderText;
  engine::Handle<GameEndAnim> gameEndAnimScript;
  engine::Handle<GameEndLoseAnim> gameEndLoseAnimScript;
  // The win panel's headline: the level just won.
  engine::Handle<engine::Text> winHeadline;
  engine::Handle<Languages> languagesScript;
  engine::Handle<UnlockSlotPopup> unlockSlotPopup;
  engine::Handle<RatingPopup> ratingPopupScript;

  // Seconds after the scene's start at which the extra-slot offer shows.
  static constexpr float kUnlockSlotOfferDelay = 1.3f;

  void ShowGameWinPopup();
  void ShowLosePopup();
  void SendGameWinLogs(int randomCoinCount);
  // After the second and the fourth loss in a row the level starts with
  // the offer of an eighth slot.
  void ManageUnlock8thSlotPopup();
  void ShowUnlockSlotPopupAfterDelayCo();

  std::string TypeName() const override { return "GameUnlockPopupManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  bool winShown_ = false;
};

}  // namespace tritile
