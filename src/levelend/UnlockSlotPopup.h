#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

namespace tritile {

class Hand;
class TipBanner;

// The offer of the slot bar's eighth slot for this level: its payment
// popup takes 300 coins or a rewarded ad, and either opens the slot.
class UnlockSlotPopup : public engine::Component {
 public:
  static constexpr int kExtraSlots = 8;
  static constexpr float kOpenSoundDelay = 0.8f;

  // The offer itself, shown after the second and fourth loss in a row, and
  // by the locked slot.
  engine::Handle<engine::GameObject> unlockSlotPopup;
  engine::Handle<engine::GameObject> unlockSlotShopPopup;
  engine::Handle<TipBanner> tipBannerScript;
  engine::Handle<Hand> handScript;
  // The locked eighth slot: its button opens the offer; its animation
  // plays when the slot opens.
  engine::Handle<engine::Button> slotLockButton;

  void ShowOffer();
  void UnlockSlotButtonClicked();
  void BuyWithCoinButtonClicked();
  // The slot opens for the rest of the level (after coins or an ad); a
  // second grant changes nothing.
  void EarnedUnlockSlotReward();
  bool slotUnlocked() const { return slotUnlocked_; }

  std::string TypeName() const override { return "UnlockSlotPopup"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;

 private:
  int coinsToBuy = 300;
  bool slotUnlocked_ = false;
};

}  // namespace tritile
