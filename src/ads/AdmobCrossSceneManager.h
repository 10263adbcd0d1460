#pragma once

#include <functional>

#include "ads/RewardType.h"
#include "engine/Component.h"
#include "engine/ui/Button.h"

namespace tritile {

// The reward dispatcher of the home and challenge screens, one per scene.
// When its scene starts it shows the bottom banner in the level and
// challenge scenes and hides it everywhere else. Every frame it looks at
// the gateway's reward flag and grants the rewards of its own purposes
// (the unlock-coin popup, the challenge treasure box and free play, the
// daily gift box); a flag raised for any other purpose stays set for the
// dispatcher that owns it.
//
// The popups these rewards feed belong to the home and challenge screens;
// each reward goes to the hook of the same name, which the builder of the
// screen that has the popup fills in. A reward without its hook is written
// to the trace and grants nothing.
class AdmobCrossSceneManager final : public engine::Component {
 public:
  std::function<void(int times)> unlockCoinPopupReward;
  std::function<void(int times)> challengeTreasureBoxReward;
  std::function<void()> challengeFreePlayReward;
  std::function<void(int times)> dailyRewardGiftBoxReward;

  static bool OwnsPurpose(RewardType type);

  void EarnedUnlockCoinPopupReward(int times);
  void EarnedUnlockChallengeTreasureBoxReward(int times);
  void EarnedChallengeFreePlay();
  void EarnedDailyRewardGiftBoxReward(int times);

  std::string TypeName() const override { return "AdmobCrossSceneManager"; }

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  // False (and a trace line) when the hook is missing.
  bool HasHook(bool hooked, const char* reward) const;

 public:
  // The daily gift popup's x3 button: asks for the video whose reward pays
  // the gift three times over. Locked for 10 s against a second request.
  static constexpr float kDailyGiftAdLockSeconds = 10.0f;
  void DailyRewardGiftBoxDoubleBtnClicked(engine::Button& button);
};

}  // namespace tritile
