#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/RewardType.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"

namespace tritile {

class HomeManager;
class HomeStateControl;
class TipBanner;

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
// to the trace and grants nothing. The home screen's unlock popups are
// handled here in full: GrantUnlockCoins is what its coin hook calls.
class AdmobCrossSceneManager final : public engine::Component {
 public:
  // Seconds a button stays locked after a press, so a second request
  // cannot start while the first video may still be on its way.
  static constexpr float kAdLockSeconds = 10.0f;

  std::function<void(int times)> unlockCoinPopupReward;
  std::function<void(int times)> challengeTreasureBoxReward;
  std::function<void()> challengeFreePlayReward;
  std::function<void(int times)> dailyRewardGiftBoxReward;

  // The background and theme the home unlock popups offer.
  std::int32_t unlockingBgId = 0;
  std::int32_t unlockingThemeId = 0;
  engine::Handle<HomeManager> homeManager;
  engine::Handle<HomeStateControl> stateControl;
  engine::Handle<TipBanner> tipBannerScript;
  // The coin gift's amount as the popup shows it ("x50").
  engine::Handle<engine::Text> unlockCoinText;
  // Start the closing animation of each unlock popup.
  std::function<void()> closeUnlockCoinPopup;
  std::function<void()> closeUnlockBgPopup;
  std::function<void()> closeUnlockThemePopup;

  static bool OwnsPurpose(RewardType type);

  // The buttons.
  void DailyRewardGiftBoxDoubleBtnClicked(engine::Button& button);  // the daily gift popup's x3
  void UnlockCoinPopupX2BtnClicked(engine::Button& button);
  void UnlockCoinPopupBtnClicked(engine::Button& button);
  void UnlockBgPopupOkBtnClicked();
  void UnlockThemePopupOkBtnClicked();
  void ChallengeFreePlayBtnClicked(engine::Button& button);
  void ChallengeTresureBoxDoubleBtnClicked(engine::Button& button);
  void ChallengeTreasureBoxBtnClicked(engine::Button& button);

  void EarnedUnlockCoinPopupReward(int times);
  void EarnedUnlockChallengeTreasureBoxReward(int times);
  void EarnedChallengeFreePlay();
  void EarnedDailyRewardGiftBoxReward(int times);

  // The coin gift of a milestone, paid once per popup: the amount of its
  // text (every "x" removed; 0 when that is no number) times `times`.
  void GrantUnlockCoins(int times);

  // Makes the button non-interactive for `seconds`.
  void StopContinusClick(engine::Button& button, float seconds);
  void SendZentuvaCoinGetLog(const std::string& g_get_source, int coinCount);
  void SendZentuvaBoosterGetLog(BoosterType boosterType, int boosterCount, const std::string& g_get_source);

  // A coin text as the popups write it: "x" marks removed, then a whole
  // decimal number; 0 for anything else.
  static int CoinAmountOf(const std::string& text);

  std::string TypeName() const override { return "AdmobCrossSceneManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  // False (and a trace line) when the hook is missing.
  bool HasHook(bool hooked, const char* reward) const;
  // Asks the gateway for a video with the purpose; false when offline.
  bool RequestRewardVideo(RewardType type);

  bool unlockCoinsPaid_ = false;
  int unlockCoinsGranted_ = 0;
};

}  // namespace tritile
